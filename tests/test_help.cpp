// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HelpFixture.h"
#include "support/TestWindow.h"

#include "help/HelpFile.h"
#include "help/HelpMenu.h"
#include "ui/App.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <cmath>

// The help file as built, its topics, the help window and the "&?" menu.
namespace {

// VELMORAQ_BUILD_DIR must be defined at compile time. The tests read the help file built there,
// and initTestCase fails early if it is missing.
const QString BuiltHelpFile = QStringLiteral(VELMORAQ_BUILD_DIR "/Velmoraq.HLP");

// init closes every help window, so the visible one is the window the current test opened. It
// returns nullptr when none is shown, which damagedHelpFile uses to prove that no window opened.
QMainWindow* ShownHelpWindow() {
    for (QMainWindow* window : HelpWindows())
        if (window->isVisible())
            return window;
    return nullptr;
}

// Children are found by object name and type. The result is null when no help window is shown or
// no child matches, and most callers dereference it without a check, so they need a shown window.
template <class T> T* InHelpWindow(const char* name) {
    QMainWindow* window = ShownHelpWindow();
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

QTextBrowser* Browser() {
    return InHelpWindow<QTextBrowser>("HelpBrowser");
}

// This gives an empty string rather than crashing when no browser is shown, so the size and
// contains checks fail cleanly.
QString PageText() {
    return Browser() ? Browser()->document()->toPlainText() : QString();
}

// The match is exact and reaches into sub-items, so topics under section headings are found too.
// The tree pointer is not checked, so a help window must be shown.
QTreeWidgetItem* TopicItem(const QString& text) {
    auto* tree = InHelpWindow<QTreeWidget>("HelpTopics");
    const QList<QTreeWidgetItem*> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Links and pictures of a page: the targets named by href and by image names.
QStringList Targets(const QByteArray& html) {
    // The HTML is parsed by QTextDocument, so targets come from Qt's own reading of href and image
    // names, not from text matching.
    QTextDocument page;
    page.setHtml(QString::fromUtf8(html));
    QStringList targets;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Named anchors without an href are skipped, so only links that lead somewhere are
            // checked.
            if (format.isImageFormat())
                targets.append(format.toImageFormat().name());
            else if (format.isAnchor() && !format.anchorHref().isEmpty())
                targets.append(format.anchorHref());
        }
    return targets;
}

// The sizes of the first heading of levels 1 and 2 and of the first paragraph of the page,
// in points.
QList<double> PointSizes() {
    // A slot still at 0 means nothing has been found for it yet, so each slot keeps the first
    // matching block only.
    double heading1 = 0, heading2 = 0, body = 0;
    for (QTextBlock block = Browser()->document()->begin(); block.isValid(); block = block.next()) {
        const double size = block.begin().fragment().charFormat().font().pointSizeF();
        const int level = block.blockFormat().headingLevel();
        // Levels 1 and 2 each have their own slot; level 0 and any deeper level fall to body.
        double& slot = level == 1 ? heading1 : level == 2 ? heading2 : body;
        // Empty blocks never count. List items count only as headings, so a bullet point cannot
        // set the body size.
        if (slot == 0 && !block.text().isEmpty() && (level > 0 || !block.textList()))
            slot = size;
    }
    // In hundredths of a point: 12 × 1.2 is 14.4, not 14.399999.
    const auto rounded = [](double size) { return std::round(size * 100) / 100; };
    return {rounded(heading1), rounded(heading2), rounded(body)};
}

// Each entry ties a menu item of the form to the context number and page title it must open.
// menuItems uses the item name as the row name.
struct MenuTopic {
    const char* item;
    // A pointer to member lets one table name items of whichever frmVelmoraq the test holds;
    // menuItems applies it with f.*member.
    ui::MenuItem frmVelmoraq::*member;
    int id;
    const char* title;
};

// The numbers and titles match rows of topics_data, so a menu item and a direct ThemenHilfe call
// reach the same page.
const MenuTopic MenuTopics[] = {
    {"menHilfeHilfe", &frmVelmoraq::menHilfeHilfe, 55, "Über Hilfe / Dokumentation"},
    {"menHilfeThemenWarum", &frmVelmoraq::menHilfeThemenWarum, 1000, "Warum Quicksort?"},
    {"menHilfeThemenAlgorithmus", &frmVelmoraq::menHilfeThemenAlgorithmus, 1010,
     "Der Quicksort-Algorithmus"},
    {"menHilfeThemenStruktogramm", &frmVelmoraq::menHilfeThemenStruktogramm, 1020,
     "Das Struktogramm"},
    {"menHilfeThemenVBCode", &frmVelmoraq::menHilfeThemenVBCode, 1030, "Visual BASIC Kodierung"},
    {"menHilfeProgVelmoraq", &frmVelmoraq::menHilfeProgVelmoraq, 2000, "Velmoraq"},
    {"menHilfeProgSprachen", &frmVelmoraq::menHilfeProgSprachen, 2010, "Programmiersprachen"},
    {"menHilfeProgAllgemein", &frmVelmoraq::menHilfeProgAllgemein, 2020, "Algorithmus Allgemein"},
    {"menHilfeProgVerbesserung", &frmVelmoraq::menHilfeProgVerbesserung, 2030,
     "Verbesserungsvorschlag"},
    {"menHilfeAutor", &frmVelmoraq::menHilfeAutor, 50, "Autor"},
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations. CopyHelpFile is handed to TestWindow,
    // which calls it with the program folder so the help file is in place before the window
    // starts. One window serves every test in the class.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFile::exists(BuiltHelpFile), qPrintable(BuiltHelpFile));
        window = std::make_unique<TestWindow>(CopyHelpFile);
    }
    // The shared window is destroyed here, while the application object still exists.
    void cleanupTestCase() { window.reset(); }
    // Each test finds the one help window it opens.
    void init() {
        // Clearing messages and closing help windows keeps one test's message boxes and pages out
        // of the next test's checks.
        window->messages.clear();
        for (QMainWindow* helpWindow : HelpWindows())
            helpWindow->close();
    }

    // Every context number of the menu and of the controls leads to a page of its own.
    void topics_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("phrase");
        // The id becomes the row name, and the strings are read as UTF-8 so umlauts and
        // typographic quotes compare correctly.
        auto add = [](int id, const char* title, const char* phrase) {
            QTest::addRow("%d", id) << id << QString::fromUtf8(title) << QString::fromUtf8(phrase);
        };
        add(55, "Über Hilfe / Dokumentation", "Umschalt+F1");
        add(1000, "Warum Quicksort?", "fast 6 Tage");
        add(1010, "Der Quicksort-Algorithmus", "3 2 1 5 9 8 6");
        add(1020, "Das Struktogramm", "Wiederholung mit Anfangsbedingung");
        add(1030, "Visual BASIC Kodierung", "ByVal");
        add(2000, "Velmoraq", "So gehen Sie vor");
        add(2010, "Programmiersprachen", "Windows-1252");
        add(2020, "Algorithmus Allgemein", "Rekursion terminieren");
        add(2030, "Verbesserungsvorschlag", "Median aus drei");
        add(3000, "Arbeitsblätter und Protokolle", "--arbeitsblatt DATEI.pdf");
        add(50, "Autor", "Velmoraq-Projekt");
        add(10, "Der Programmtext", "Programmtext: Allgemein");
        add(20, "Die Stopp-Kästchen", "Die Leerzeilen 0, 23 und 30");
        add(30, "Die Werte-Spalten", "unten (3) 1012");
        add(40, "Die Meldungen", "Vorsortierung beendet!");
        add(60, "Neu erzeugen", "mischt die Zahlen");
        add(70, "Sortieren", "Abbrechen lässt sich ein Lauf nicht");
        add(80, "Die Zahlenreihe", "hellgraue Kachel");
        add(90, "Die Zeiger unten und oben", "rote Schilder");
        add(91, "Eingabe freigeben", "Eingabe sperren");
        add(92, "Testen", "Sortierung Ok!");
        add(93, "Exit", "Datei › Beenden");
        add(100, "Die Pivot-Marke", "„Mitte“");
        add(110, "Weiter", "an einem");
        add(120, "Das Menü Ansicht", "Zeiger oben");
        add(130, "Das Fenster Aufrufe", "ist nicht die Tiefe des Aufrufs");
        add(140, "Den Ablauf steuern", "Rückblick: Schritt 37 von 52");
    }
    void topics() {
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(QString, phrase);
        frmVelmoraq& f = **window;

        ThemenHilfe(f, id);

        QCOMPARE(f.cdlHelp.HelpFile, f.HilfeDatei);
        // Command 1 shows a topic; contentsKeepsTheContext expects 15 for the contents page.
        QCOMPARE(f.cdlHelp.HelpCommand, 1);
        QCOMPARE(f.cdlHelp.HelpContext, id);
        QVERIFY(window->messages.empty());
        QVERIFY(ShownHelpWindow());
        QCOMPARE(Browser()->documentTitle(), title);
        QCOMPARE(Browser()->document()->firstBlock().text(), title);
        QVERIFY2(PageText().contains(phrase), qPrintable(phrase));
        // 400 characters is the bar that tells a real page from a stub or an error line.
        QVERIFY2(PageText().size() > 400, "a topic is a page, not a line");
        // For id 92 the expected title is "Testen – Velmoraq-Hilfe".
        QCOMPARE(ShownHelpWindow()->windowTitle(), title + QStringLiteral(" – Velmoraq-Hilfe"));
        // The topic list follows the page.
        QCOMPARE(InHelpWindow<QTreeWidget>("HelpTopics")->currentItem(), TopicItem(title));
    }

    void menuItems_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(MenuTopics)); ++row)
            QTest::newRow(MenuTopics[row].item) << row;
    }
    void menuItems() {
        QFETCH(int, row);
        const MenuTopic& topic = MenuTopics[row];
        frmVelmoraq& f = **window;
        // HelpContext is cleared first so that the check below proves the menu item set it, not an
        // earlier test.
        f.cdlHelp.HelpContext = 0;

        (f.*topic.member).action()->trigger();

        QCOMPARE(f.cdlHelp.HelpCommand, 1);
        QCOMPARE(f.cdlHelp.HelpContext, topic.id);
        QCOMPARE(Browser()->documentTitle(), QString::fromUtf8(topic.title));
    }

    // Opening the contents changes the command to 15 but leaves the last context, 1020, in place.
    void contentsKeepsTheContext() {
        frmVelmoraq& f = **window;
        ThemenHilfe(f, 1020);

        f.menHilfeInhalt.action()->trigger();

        QCOMPARE(f.cdlHelp.HelpFile, f.HilfeDatei);
        QCOMPARE(f.cdlHelp.HelpCommand, 15);
        QCOMPARE(f.cdlHelp.HelpContext, 1020);
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Inhaltsverzeichnis"));
        // The contents page links every topic, and the topic list holds them all.
        for (const MenuTopic& topic : MenuTopics) {
            QVERIFY2(PageText().contains(QString::fromUtf8(topic.title)), topic.title);
            QVERIFY2(TopicItem(QString::fromUtf8(topic.title)), topic.title);
        }
        // These topic pages belong to controls rather than menu items, so they are checked in the
        // tree separately.
        for (const char* control :
             {"Der Programmtext", "Die Stopp-Kästchen", "Die Werte-Spalten", "Die Meldungen",
              "Die Zahlenreihe", "Die Zeiger unten und oben", "Die Pivot-Marke", "Neu erzeugen",
              "Sortieren", "Weiter", "Eingabe freigeben", "Testen", "Exit", "Das Menü Ansicht"})
            QVERIFY2(TopicItem(QString::fromUtf8(control)), control);
    }

    // A topic, a second topic and the contents must all share one window. The window must be
    // non-modal, so no modal widget is active.
    void oneWindowNotModal() {
        frmVelmoraq& f = **window;
        ThemenHilfe(f, 1000);
        ThemenHilfe(f, 92);
        menHilfeInhalt_Click(f);

        QCOMPARE(HelpWindows().size(), 1);
        QVERIFY(!ShownHelpWindow()->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The program window stays usable behind it.
        QVERIFY(f.isEnabled());
        QVERIFY(f.isVisible());
    }

    // After two pages, back is enabled. One step back and one forward returns to the newest page,
    // where forward is disabled again because the history ends there.
    void backAndForward() {
        frmVelmoraq& f = **window;
        ThemenHilfe(f, 1000);
        ThemenHilfe(f, 1010);
        auto* back = InHelpWindow<QAction>("HelpBack");
        auto* forward = InHelpWindow<QAction>("HelpForward");
        QVERIFY(back->isEnabled());

        back->trigger();
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Warum Quicksort?"));
        QVERIFY(forward->isEnabled());

        forward->trigger();
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Der Quicksort-Algorithmus"));
        QVERIFY(!forward->isEnabled());

        InHelpWindow<QAction>("HelpContents")->trigger();
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Inhaltsverzeichnis"));
    }

    // Picking a page item in the tree opens that page in the browser.
    void topicListOpensPages() {
        ThemenHilfe(**window, 55);
        auto* tree = InHelpWindow<QTreeWidget>("HelpTopics");

        tree->setCurrentItem(TopicItem(QStringLiteral("Das Struktogramm")));
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Das Struktogramm"));

        // A section heading is no page: choosing it leaves the page as it is.
        tree->setCurrentItem(TopicItem(QStringLiteral("Themen")));
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Das Struktogramm"));
    }

    // A click on a link of the contents page opens the page it names.
    void linkOpensPage() {
        menHilfeInhalt_Click(**window);
        QTextBrowser* browser = Browser();
        QTextCursor link;
        for (QTextBlock block = browser->document()->begin(); block.isValid() && link.isNull();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == QLatin1String("testen.html")) {
                    link = QTextCursor(browser->document());
                    // The offset of one puts the cursor inside the link fragment rather than on
                    // its left edge, where it could belong to the text before.
                    link.setPosition(it.fragment().position() + 1);
                }
        QVERIFY(!link.isNull());
        browser->setTextCursor(link);
        // Scrolling first makes cursorRect lie inside the viewport, so the simulated click lands
        // on the link.
        browser->ensureCursorVisible();

        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                          browser->cursorRect(link).center());

        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Testen"));
        QVERIFY(InHelpWindow<QAction>("HelpBack")->isEnabled());
    }

    // A count of -1 skips the hit count. An empty report skips the label. An expected title of
    // "Das Struktogramm" must also be the first hit.
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected"); // a title among the hits, empty for none
        QTest::addColumn<int>("count");        // -1: any number
        QTest::addColumn<QString>("report");
        QTest::newRow("one page") << "Hoare"
                                  << "Der Quicksort-Algorithmus" << 1 << "1 Treffer:";
        QTest::newRow("two words, any case") << "tausch NÖTIG"
                                             << "Die Meldungen" << -1 << "";
        QTest::newRow("title counts most") << "Struktogramm"
                                           << "Das Struktogramm" << -1 << "";
        QTest::newRow("nothing") << "xyzzy"
                                 << "" << 0 << "Keine Treffer.";
        QTest::newRow("every word must occur") << "Hoare xyzzy"
                                               << "" << 0 << "Keine Treffer.";
        QTest::newRow("blank") << "   "
                               << "" << 0 << "Bitte Suchbegriffe eingeben.";
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QFETCH(int, count);
        QFETCH(QString, report);
        menHilfeInhalt_Click(**window);
        InHelpWindow<QLineEdit>("HelpSearchQuery")->setText(query);

        QTest::mouseClick(InHelpWindow<QPushButton>("HelpSearchStart"), Qt::LeftButton);

        auto* hits = InHelpWindow<QListWidget>("HelpSearchHits");
        if (count >= 0)
            QCOMPARE(hits->count(), count);
        if (!report.isEmpty())
            QCOMPARE(InHelpWindow<QLabel>("HelpSearchCount")->text(), report);
        if (expected == QLatin1String("Das Struktogramm"))
            QCOMPARE(hits->item(0)->text(), expected);
        if (!expected.isEmpty())
            QVERIFY(!hits->findItems(expected, Qt::MatchExactly).isEmpty());
        // Every hit holds every word, and opening it marks them on the page.
        const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int row = 0; row < hits->count(); ++row) {
            // The contents page never counts as a hit.
            QVERIFY(hits->item(row)->text() != QLatin1String("Inhaltsverzeichnis"));
            hits->setCurrentRow(row);
            QCOMPARE(Browser()->documentTitle(), hits->item(row)->text());
            // The title is searched together with the page text, since a word may occur only in
            // the title.
            const QString text = Browser()->documentTitle() + PageText();
            for (const QString& word : words)
                QVERIFY2(text.contains(word, Qt::CaseInsensitive), qPrintable(word));
            const QList<QTextEdit::ExtraSelection> marks = Browser()->extraSelections();
            QVERIFY(!marks.isEmpty());
            // Every highlight on the page must be one of the query words, compared without case.
            for (const QTextEdit::ExtraSelection& mark : marks)
                QVERIFY(words.contains(mark.cursor.selectedText(), Qt::CaseInsensitive));
        }
    }

    // Ctrl+Plus and Ctrl+Minus size the body text with the headings; the window opens at
    // the main window's zoom.
    void zoom() {
        // Each Ctrl+Plus or Ctrl+Minus adds or takes 0.1 of the base size. Two steps up give 15 ×
        // 1.2 = 18 and 10 × 1.2 = 12; one back gives 15 × 1.1 = 16.5.
        frmVelmoraq& f = **window;
        ThemenHilfe(f, 2000);
        QCOMPARE(PointSizes(), (QList<double>{15, 12, 10}));
        QMainWindow* help = ShownHelpWindow();
        // The help window must be active for the key presses to reach its shortcuts.
        QApplication::setActiveWindow(help);
        QTest::keyClick(help, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(help, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(PointSizes(), (QList<double>{18, 14.4, 12}));
        QTest::keyClick(help, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(PointSizes(), (QList<double>{16.5, 13.2, 11}));
        // Another topic keeps the size chosen.
        ThemenHilfe(f, 20);
        // Topic 20 opens at the factor 1.1 chosen before, so its body is 11 points.
        QCOMPARE(PointSizes().last(), 11.0);

        // The main window's 125 % replaces the help window's own factor instead of multiplying it:
        // 15 × 1.25 = 18.75, not 15 × 1.1 × 1.25.
        f.menAnsichtZoom125.action()->trigger();
        ThemenHilfe(f, 2000);
        QCOMPARE(PointSizes(), (QList<double>{18.75, 15, 12.5}));
        QCOMPARE(help->font().pointSizeF(), QApplication::font(help).pointSizeF() * 1.25);
        f.menAnsichtNormalgroesse.action()->trigger();
        ThemenHilfe(f, 2000);
        QCOMPARE(PointSizes(), (QList<double>{15, 12, 10}));
        QCOMPARE(help->font(), QApplication::font(help));
    }

    void struktogrammPicture() {
        ThemenHilfe(**window, 1020);
        QTextDocument* page = Browser()->document();
        QString name;
        for (QTextBlock block = page->begin(); block.isValid() && name.isEmpty();
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    name = it.fragment().charFormat().toImageFormat().name();
        QCOMPARE(name, QStringLiteral("struktogramm.svg"));

        // The resource may come back as a ready QImage or as raw SVG bytes; loadFromData covers
        // the second case.
        const QVariant resource = page->resource(QTextDocument::ImageResource, QUrl(name));
        QImage picture = resource.value<QImage>();
        if (picture.isNull())
            picture.loadFromData(resource.toByteArray());
        QVERIFY2(!picture.isNull(), "the SVG image plug-in draws the diagram");
        QCOMPARE(picture.size(), QSize(640, 676));
    }

    // Every page of the file has a title of its own, and its links and pictures exist.
    void everyLinkResolves() {
        HelpFile file;
        QString error;
        QVERIFY2(file.Open(BuiltHelpFile, error), qPrintable(error));
        const QList<QUrl> pages = file.Pages();
        QCOMPARE(pages.size(), 31); // the contents and 30 topics; 50 serves both tables
        QSet<QString> titles;
        for (const QUrl& page : pages) {
            const QByteArray html = file.Data(page);
            QTextDocument document;
            document.setHtml(QString::fromUtf8(html));
            const QString title = document.metaInformation(QTextDocument::DocumentTitle);
            QVERIFY2(!title.isEmpty(), qPrintable(page.toString()));
            QVERIFY2(!titles.contains(title), qPrintable(title));
            titles.insert(title);
            QVERIFY(!file.Data(page.resolved(QUrl(QStringLiteral("hilfe.css")))).isEmpty());
            for (const QString& target : Targets(html)) {
                // Each target is resolved against the page, and any fragment is dropped so that
                // page.html#part looks up the data of page.html.
                const QUrl url = page.resolved(QUrl(target)).adjusted(QUrl::RemoveFragment);
                QVERIFY2(!file.Data(url).isEmpty(),
                         qPrintable(page.fileName() + QStringLiteral(" → ") + target));
            }
        }
    }

    // The program folder is given with and without a trailing slash. In both cases HilfeDatei must
    // come out as folder + "/Velmoraq.HLP", with a single separator.
    void pathRule_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("folder without separator") << QString();
        QTest::newRow("folder with separator") << QStringLiteral("/");
    }
    void pathRule() {
        QFETCH(QString, ending);
        TestWindow answers(CopyHelpFile); // answers message boxes for the window below
        QTemporaryDir folder;
        CopyHelpFile(folder.path());
        ui::InstantPacer pacer;
        // The pacer is declared before f, so it is destroyed after it and outlives the form that
        // holds its address.
        frmVelmoraq f({folder.path() + ending, &pacer});

        // HilfeDatei and ui::App::HelpFile are read only after Form_Load.
        f.Form_Load();

        QCOMPARE(f.HilfeDatei, folder.path() + QStringLiteral("/Velmoraq.HLP"));
        QCOMPARE(ui::App::HelpFile, f.HilfeDatei);
        // No message: the help file was found under that path.
        ThemenHilfe(f, 92);
        QVERIFY(answers.messages.empty());
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Testen"));
    }

    // w gets no help file. Each of the two calls raises its own "Hilfe" message naming the path,
    // and the program keeps running.
    void missingHelpFile() {
        TestWindow w;
        frmVelmoraq& f = *w;

        ThemenHilfe(f, 1000);
        menHilfeInhalt_Click(f);

        QCOMPARE(int(w.messages.size()), 2);
        for (const TestWindow::Message& message : w.messages) {
            QCOMPARE(message.title, QStringLiteral("Hilfe"));
            QVERIFY(message.text.contains(f.HilfeDatei));
            QVERIFY(message.text.contains(QStringLiteral("wurde nicht gefunden")));
        }
        QCOMPARE(w.ends, 0);
        QVERIFY(f.isVisible());

        // Once the file is there, help works without a restart.
        CopyHelpFile(w.AppPath());
        // The message count stays at 2 and the page opens, so the file is looked for again on each
        // call, not only at start-up.
        ThemenHilfe(f, 1000);
        QCOMPARE(int(w.messages.size()), 2);
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Warum Quicksort?"));
    }

    // The three broken files: an empty one, plain text, and the first 3000 bytes of the real file.
    void brokenHelpFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Dies ist keine Hilfedatei.\r\n");
        QTest::newRow("cut off") << [] {
            QFile built(BuiltHelpFile);
            built.open(QIODevice::ReadOnly);
            return built.read(3000);
        }();
    }
    void brokenHelpFile() {
        QFETCH(QByteArray, content);
        // The setup callable writes content into the program folder before the window is built. It
        // runs during construction, so capturing content by reference is enough.
        TestWindow w([&content](const QString& appPath) {
            QFile file(appPath + QStringLiteral("/Velmoraq.HLP"));
            file.open(QIODevice::WriteOnly);
            file.write(content);
        });

        ThemenHilfe(*w, 92);

        QCOMPARE(int(w.messages.size()), 1);
        QVERIFY2(w.messages[0].text.contains(QStringLiteral("beschädigt")),
                 qPrintable(w.messages[0].text));
        QCOMPARE(w.ends, 0);
    }

    // Bytes damaged here and there in the second half of the file, where the pages lie: each
    // topic shows its page or a message says it cannot be read; none opens a blank window,
    // and the program goes on.
    void damagedHelpFile() {
        // Starting at the middle, every 2048 bytes the eight bytes at offsets 1000 to 1007 past
        // the spot are XORed with a nonzero constant, which changes each of them. The condition
        // spot + 1008 < size keeps every write inside the array.
        TestWindow w([](const QString& appPath) {
            QFile built(BuiltHelpFile);
            QVERIFY(built.open(QIODevice::ReadOnly));
            QByteArray bytes = built.readAll();
            for (qsizetype spot = bytes.size() / 2; spot + 1008 < bytes.size(); spot += 2048)
                for (qsizetype i = spot + 1000; i < spot + 1008; ++i)
                    bytes[i] = char(bytes[i] ^ 0x5A);
            QFile damaged(appPath + QStringLiteral("/Velmoraq.HLP"));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // A failing QVERIFY returns only from this lambda, and the test then goes on with
            // whatever was written.
            QVERIFY(damaged.write(bytes) == bytes.size());
        });
        frmVelmoraq& f = *w;
        QList<int> shown;
        QList<int> refused;
        // These 23 context numbers are tried one after another against the same damaged file.
        for (const int id : {55, 1000, 1010, 1020, 1030, 2000, 2010, 2020, 2030, 50,  10, 20,
                             30, 40,   60,   70,   80,   90,   91,   92,   93,   100, 110}) {
            // Clearing and closing at the top of each round makes the message and window checks
            // refer to this id alone.
            w.messages.clear();
            for (QMainWindow* helpWindow : HelpWindows())
                helpWindow->close();
            ThemenHilfe(f, id);
            if (w.messages.empty()) {
                QVERIFY2(PageText().size() > 400, qPrintable(QString::number(id)));
                shown.append(id);
                continue;
            }
            QCOMPARE(int(w.messages.size()), 1);
            QCOMPARE(w.messages[0].title, QStringLiteral("Hilfe"));
            // The message names the id and the path, with CR LF between its three lines.
            QCOMPARE(w.messages[0].text,
                     QStringLiteral("Das Hilfethema %1 lässt sich nicht lesen: Die Hilfedatei\r\n"
                                    "%2\r\nist beschädigt.")
                         .arg(id)
                         .arg(f.HilfeDatei));
            QVERIFY(!ShownHelpWindow());
            refused.append(id);
        }
        // If no page or every page were hit, the two branches above would not both be exercised.
        QVERIFY2(!refused.isEmpty() && !shown.isEmpty(), "the damage hits some pages, not all");
        QCOMPARE(w.ends, 0);

        // Inside the help window, a damaged page says so as well.
        ThemenHilfe(f, shown.first());
        HelpFile file;
        QString error;
        QVERIFY(file.Open(f.HilfeDatei, error));
        // Setting the browser's source to the URL of a refused topic bypasses ThemenHilfe and
        // shows how the help window itself reports the unreadable page.
        Browser()->setSource(file.Topic(refused.first()));
        QCOMPARE(Browser()->documentTitle(), QStringLiteral("Seite nicht lesbar"));
        QVERIFY(PageText().contains(QStringLiteral("Die Hilfedatei ist beschädigt.")));

        // A sound file in its place is read at the next call.
        QVERIFY(QFile::remove(f.HilfeDatei));
        CopyHelpFile(w.AppPath());
        w.messages.clear();
        ThemenHilfe(f, refused.first());
        QVERIFY(w.messages.empty());
        QVERIFY(PageText().size() > 400);
    }

    // 4711 is not among the topic numbers, which yields a different message from the damaged or
    // missing file cases.
    void unknownTopic() {
        TestWindow w(CopyHelpFile);

        ThemenHilfe(*w, 4711);

        QCOMPARE(int(w.messages.size()), 1);
        QVERIFY(w.messages[0].text.startsWith(
            QStringLiteral("Das Hilfethema 4711 fehlt in der Hilfedatei")));
    }

private:
    // Created in initTestCase with the help file copied in, and shared by every test that does not
    // build its own TestWindow.
    std::unique_ptr<TestWindow> window;
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
