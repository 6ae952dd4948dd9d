// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuiltInListing.h"
#include "common/PfadDatei.h"
#include "listing/ShowPivotRow.h"
#include "support/Expected.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using Files = QMap<QString, QByteArray>;

// Qt Test cases for how the main window offers program texts: at start-up it writes its built-in
// listing to Allgemein.PLO in the application folder and turns each acceptable .PLC file found
// there into a menu item after the fixed first item "Allgemein". Choosing an item reads that file
// anew and shows its 31 rows under a header row, or refuses the file with one stop message and
// leaves the texts on show unchanged. The helpers build files in the quoted, CRLF-separated format
// the window reads, and a TestWindow callback fills the folder before the checks start. After
// that, each test compares menu captions, the parallel SprachNamen and SprachDateien lists, the
// code row texts and the recorded messages. The metatype declaration lets trace::PivotRule values
// travel through QTest data tables and QFETCH.
Q_DECLARE_METATYPE(trace::PivotRule)

namespace {

// Text put before the language name in code row 0; Shown() builds the expected row 0 from it.
const QString Header = QStringLiteral("    Programmtext: ");

// 31 row texts with commas and leading blanks, different for every tag.
QStringList SampleRows(const QString& tag) {
    // Row i reads "   <tag>, Zeile i", so two tags never share a row and a wrong file or a shifted
    // row shows up in a comparison.
    QStringList rows;
    // Runs i from 0 to 30 inclusive, giving the 31 rows a listing holds.
    for (int i = 0; i <= 30; ++i)
        rows.append(QStringLiteral("   %1, Zeile %2").arg(tag).arg(i));
    return rows;
}

// Quotes one field; toLatin1 turns each character into one byte, so a name such as "Größe" is
// written as single Latin-1 bytes.
QByteArray Quoted(const QString& text) {
    return '"' + text.toLatin1() + '"';
}

QByteArray Head(const QString& name) {
    // Head line of a language file: the quoted marker ".PLC", a comma, then the quoted language
    // name, ending in CRLF.
    return "\".PLC\"," + Quoted(name) + "\r\n";
}

// Builds a whole language file: the head, then every row quoted on its own CRLF line, so 31 rows
// give 32 lines.
QByteArray LanguageFile(const QString& name, const QStringList& rows) {
    QByteArray bytes = Head(name);
    for (const QString& row : rows)
        bytes += Quoted(row) + "\r\n";
    return bytes;
}

// Reports true only when the file opened and every byte was written; Truncate drops any earlier,
// longer content.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Writes each map entry as a file named by its key inside the folder, checking every write.
void WriteFiles(const QString& folder, const Files& files) {
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(WriteFile(PfadDatei(folder, it.key()), it.value()));
}

// What the listing shows for a language: its rows, row 0 the header with its name.
QStringList Shown(const QString& name, QStringList rows) {
    // Row 0 of what the window shows is the header, not the source's row 0; e.g. Shown("Test",
    // rows)[0] is "    Programmtext: Test" while rows 1 to 30 stay as given.
    rows[0] = Header + name;
    return rows;
}

// Reads back the 31 code rows the window shows, indices 0 to 30.
QStringList CodeTexts(frmVelmoraq& f) {
    QStringList texts;
    for (int i = 0; i <= 30; ++i)
        texts.append(f.txtCode[i].Text());
    return texts;
}

// Collects the caption of every menu item from index 0 to UBound inclusive, so item 0 comes first.
QStringList Captions(frmVelmoraq& f) {
    QStringList captions;
    for (int k = 0; k <= f.menProgrammTextSprache.UBound(); ++k)
        captions.append(f.menProgrammTextSprache[k].Caption());
    return captions;
}

// Lists the indices of checked items; the tests expect exactly one.
QList<int> CheckedItems(frmVelmoraq& f) {
    QList<int> checked;
    for (int k = 0; k <= f.menProgrammTextSprache.UBound(); ++k)
        if (f.menProgrammTextSprache[k].Checked())
            checked.append(k);
    return checked;
}

// Chooses a menu item as the user does.
void Choose(frmVelmoraq& f, int k) {
    // A hidden item could not be clicked, so the item must be visible before it is triggered.
    QVERIFY(f.menProgrammTextSprache[k].Visible());
    // Triggering the action runs the same handler a mouse click would.
    f.menProgrammTextSprache[k].action()->trigger();
}

// Expected text of the refusal message: the file's path with native separators, the problem, and
// the note that the previous text remains.
QString Failure(const QString& path, const QString& problem) {
    return QStringLiteral("Die Programmtext-Datei\n„%1“\nkann nicht geladen werden.\n\n%2\n\n"
                          "Der bisherige Programmtext bleibt stehen.")
        .arg(QDir::toNativeSeparators(path), problem);
}

// Expected bytes of Allgemein.PLO: the head with name Allgemein and 31 quoted rows, rows 0, 23 and
// 30 empty and row 4 the middle-element pivot line.
QByteArray BuiltInExport() {
    QByteArray expected = R"PLO(".PLC","Allgemein"
""
" Prozedur QuickSort(min : Ganzzahl, max : Ganzzahl)"
" lokal unten : Ganzzahl, oben : Ganzzahl, pivot : Datentyp"
"     Wenn min < max dann   { Rekursion terminieren}"
"         pivot := Data((min + max) \ 2) { das Mittelelement}"
"         unten := min"
"         oben := max"
"         Tue Solange unten <= oben"
"             Tue Solange Data(unten) < pivot    { wer muss nach oben ?}"
"                 unten := unten + 1"
"             Ende Solange"
"             Tue Solange Data(oben) > pivot    { wer muss nach unten ?}"
"                 oben := oben - 1"
"             Ende Solange"
"             Wenn unten <= oben dann"
"                 Wenn Data(unten) <> Data(oben) dann tausche Data(unten), Data(oben)"
"                 unten := unten + 1; oben := oben - 1"
"             Ende Wenn"
"         Ende Solange"
"         QuickSort min, oben  { rekursiv untere Teilliste}"
"         QuickSort unten, max  { rekursiv obere Teilliste}"
"     Ende Wenn"
" Ende Prozedur"
""
" Prozedur Tausche (Refpar Erstes, Refpar Zweites) { Datentyp}"
" lokal Temp : Datentyp"
"     Temp := Erstes"
"     Erstes := Zweites"
"     Zweites := Temp"
" Ende Prozedur"
""
)PLO";
    // The raw literal holds LF line ends; the export uses CRLF, so each of the 32 lines gets CRLF.
    return expected.replace("\n", "\r\n");
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table whose rows the slot of the
// same name reads with QFETCH.
class ListingTest : public QObject {
    Q_OBJECT

private slots:
    void exportWritesTheBuiltInListing_data() {
        QTest::addColumn<QByteArray>("earlier");
        QTest::newRow("fresh folder") << QByteArray();
        // A hand-edited export must be overwritten at start-up, not kept.
        QTest::newRow("earlier export edited by hand")
            << QByteArray("\".PLC\",\"Allgemein\"\r\n\"von Hand\"\r\n");
    }

    void exportWritesTheBuiltInListing() {
        QFETCH(QByteArray, earlier);
        // The callback writes the earlier export, if any, into the application folder before the
        // window starts.
        TestWindow w([&](const QString& app) {
            if (!earlier.isEmpty())
                QVERIFY(WriteFile(PfadDatei(app, QStringLiteral("Allgemein.PLO")), earlier));
        });
        QFile file(PfadDatei(w.AppPath(), QStringLiteral("Allgemein.PLO")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Both data rows end with the built-in bytes, so start-up replaced whatever was there.
        QCOMPARE(bytes, BuiltInExport());
        // One head line plus 31 rows: 32 CRLF pairs.
        QCOMPARE(bytes.count("\r\n"), 32);
        // With no .PLC file in the folder, the export is the only entry in the file list.
        QCOMPARE(w->SprachDateien, QStringList{file.fileName()});
    }

    void withoutLanguageFilesTheMenuHoldsAllgemeinAlone() {
        TestWindow w;
        QCOMPARE(Captions(*w), QStringList{QStringLiteral("Allgemein")});
        QCOMPARE(w->SprachNamen, QStringList{QStringLiteral("Allgemein")});
        // Only item 0 is checked at start-up, matching the built-in listing on show.
        QCOMPARE(CheckedItems(*w), QList<int>{0});
        QCOMPARE(w->txtCode[0].Text(), QStringLiteral("    Programmtext: Allgemein"));
        QVERIFY(w.messages.empty());
    }

    // Checks a valid file from scan to display, then the switch back to the built-in listing.
    void aLanguageFileIsOfferedAndShown() {
        const QStringList rows = SampleRows(QStringLiteral("Test"));
        TestWindow w([&](const QString& app) {
            WriteFiles(app, {{QStringLiteral("Test.PLC"),
                              LanguageFile(QStringLiteral("Testsprache"), rows)}});
        });
        const QString path = PfadDatei(w.AppPath(), QStringLiteral("Test.PLC"));
        QCOMPARE(Captions(*w),
                 (QStringList{QStringLiteral("Allgemein"), QStringLiteral("Testsprache")}));
        // Index 1 in SprachDateien and SprachNamen belongs to menu item 1; the lists run parallel
        // to the menu.
        QCOMPARE(w->SprachDateien.value(1), path);
        QCOMPARE(w->SprachNamen.value(1), QStringLiteral("Testsprache"));
        QCOMPARE(CheckedItems(*w), QList<int>{0});

        // Scanning alone does not switch the listing; only choosing item 1 does.
        Choose(*w, 1);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Testsprache"), rows));
        // CodeZeilen keeps the file's own row 0, while the display puts the header there.
        QCOMPARE(w->CodeZeilen, rows);
        QCOMPARE(CheckedItems(*w), QList<int>{1});

        // The built-in listing comes back without reading any file.
        QVERIFY(QFile::remove(w->SprachDateien[0]));
        // The export was deleted just before this, so showing the built-in listing proves it comes
        // from memory, not from Allgemein.PLO.
        Choose(*w, 0);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Allgemein"), w->ProgrammText));
        QCOMPARE(CheckedItems(*w), QList<int>{0});
        // 30 matches the top index of the 31 code rows.
        QCOMPARE(w->LetzteZeile, 30);
        QVERIFY(w.messages.empty());
    }

    // The export read back with a new name must load like any language file.
    void aCopyOfTheExportIsALanguageFile() {
        TestWindow first;
        QFile exported(first->SprachDateien[0]);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QByteArray bytes = exported.readAll();
        // Only the head contains the quoted "Allgemein", so this renames the language to Kopie.
        bytes.replace("\"Allgemein\"", "\"Kopie\"");
        // Changing every "Ende Prozedur" row makes the shown rows differ from the built-in ones,
        // proving they come from the file.
        bytes.replace("Ende Prozedur", "Ende der Prozedur");
        TestWindow w([&](const QString& app) {
            WriteFiles(app, {{QStringLiteral("Kopie.PLC"), bytes}});
        });
        QCOMPARE(Captions(*w), (QStringList{QStringLiteral("Allgemein"), QStringLiteral("Kopie")}));
        Choose(*w, 1);
        // Expected texts: the built-in rows with the same substitution and the header for Kopie.
        QStringList expected = Shown(QStringLiteral("Kopie"), w->ProgrammText);
        expected.replaceInStrings(QStringLiteral("Ende Prozedur"),
                                  QStringLiteral("Ende der Prozedur"));
        QCOMPARE(CodeTexts(*w), expected);
    }

    // Each row gives files to place, the captions expected after "Allgemein", and the names kept
    // in SprachNamen.
    void scanOffersLanguageFiles_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("names");
        const QStringList rows = SampleRows(QStringLiteral("x"));
        const auto file = [&](const QString& name) { return LanguageFile(name, rows); };
        // Appends the 31 quoted rows to a hand-made head, so only the head differs between rows.
        const auto withRows = [&](const QByteArray& head) {
            QByteArray bytes = head;
            for (const QString& row : rows)
                bytes += Quoted(row) + "\r\n";
            return bytes;
        };
        // The marker must be ".PLC" in capitals; ".plc" is not offered.
        QTest::newRow("marker in small letters")
            << Files{{QStringLiteral("Klein.PLC"), withRows("\".plc\",\"Klein\"\r\n")}}
            << QStringList{} << QStringList{};
        // Blanks inside the quotes make the marker field differ from ".PLC", so the file is not
        // offered.
        QTest::newRow("blank before the marker inside the quotes")
            << Files{{QStringLiteral("Blank.PLC"), withRows("\" .PLC\",\"Blank\"\r\n")}}
            << QStringList{} << QStringList{};
        QTest::newRow("blank after the marker inside the quotes")
            << Files{{QStringLiteral("Blank.PLC"), withRows("\".PLC \",\"Blank\"\r\n")}}
            << QStringList{} << QStringList{};
        // Unquoted fields are accepted once blanks around them are trimmed: "  Frei  " becomes
        // "Frei".
        QTest::newRow("unquoted head with blanks around")
            << Files{{QStringLiteral("Frei.PLC"), withRows("  .PLC ,  Frei  \r\n")}}
            << QStringList{QStringLiteral("Frei")} << QStringList{QStringLiteral("Frei")};
        // Files with LF-only lines are still recognised.
        QTest::newRow("head in LF-only lines")
            << Files{{QStringLiteral("Unix.PLC"),
                      file(QStringLiteral("Unix")).replace("\r\n", "\n")}}
            << QStringList{QStringLiteral("Unix")} << QStringList{QStringLiteral("Unix")};
        // The .PLC extension matches in any case, and items follow file-name order A, b, c rather
        // than the order of the language names.
        QTest::newRow("extension in any case, ordered by file name")
            << Files{{QStringLiteral("b.PLC"), file(QStringLiteral("Zweite"))},
                     {QStringLiteral("A.plc"), file(QStringLiteral("Erste"))},
                     {QStringLiteral("c.Plc"), file(QStringLiteral("Dritte"))}}
            << QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite"),
                           QStringLiteral("Dritte")}
            << QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite"),
                           QStringLiteral("Dritte")};
        // Only an extension of exactly .PLC counts: .PLO, .PLC.bak, a file named PLC with no dot
        // and .txt are all skipped.
        QTest::newRow("other extensions")
            << Files{{QStringLiteral("a.PLO"), file(QStringLiteral("PLO"))},
                     {QStringLiteral("b.PLC.bak"), file(QStringLiteral("Sicherung"))},
                     {QStringLiteral("PLC"), file(QStringLiteral("Ohne Punkt"))},
                     {QStringLiteral("c.txt"), file(QStringLiteral("Text"))}}
            << QStringList{} << QStringList{};
        // A Qt menu caption treats a single & as a shortcut marker, so the caption doubles it to
        // "&&" while SprachNamen keeps the name as written.
        QTest::newRow("ampersand shown as written")
            << Files{{QStringLiteral("Und.PLC"), file(QStringLiteral("C & C++"))}}
            << QStringList{QStringLiteral("C && C++")} << QStringList{QStringLiteral("C & C++")};
        // An empty name falls back to the file name without its extension: Namenlos.PLC gives
        // "Namenlos".
        QTest::newRow("empty name: the file's name")
            << Files{{QStringLiteral("Namenlos.PLC"), file(QString())}}
            << QStringList{QStringLiteral("Namenlos")} << QStringList{QStringLiteral("Namenlos")};
        // Runs of blanks and tabs become one blank and the ends are trimmed: "  Turbo \t Sprache "
        // gives "Turbo Sprache".
        QTest::newRow("blanks and tabs in the name run together")
            << Files{{QStringLiteral("Tab.PLC"), file(QStringLiteral("  Turbo \t Sprache "))}}
            << QStringList{QStringLiteral("Turbo Sprache")}
            << QStringList{QStringLiteral("Turbo Sprache")};
        const QString longName =
            QStringLiteral("Eine Sprache mit einem sehr langen Namen, der nicht "
                           "in ein Menü passt");
        // The long name is cut to 39 characters, "Eine Sprache mit einem sehr langen Name", and
        // then "…" is added, giving 40 characters in both the caption and SprachNamen.
        const QString shortened = QStringLiteral("Eine Sprache mit einem sehr langen Name…");
        QTest::newRow("long name shortened") << Files{{QStringLiteral("Lang.PLC"), file(longName)}}
                                             << QStringList{shortened} << QStringList{shortened};
        QTest::newRow("umlauts in the name")
            << Files{{QStringLiteral("Umlaut.PLC"), file(QStringLiteral("Größe"))}}
            << QStringList{QStringLiteral("Größe")} << QStringList{QStringLiteral("Größe")};
    }

    // Every accepted file is offered, and every item is visible.
    void scanOffersLanguageFiles() {
        QFETCH(Files, files);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, names);
        TestWindow w([&](const QString& app) { WriteFiles(app, files); });
        // "Allgemein" always comes first, before the scanned captions.
        QCOMPARE(Captions(*w), QStringList{QStringLiteral("Allgemein")} + captions);
        QCOMPARE(w->SprachNamen, QStringList{QStringLiteral("Allgemein")} + names);
        // One file path per name, so indices in both lists match.
        QCOMPARE(w->SprachDateien.size(), w->SprachNamen.size());
        for (int k = 1; k <= w->menProgrammTextSprache.UBound(); ++k)
            QVERIFY(w->menProgrammTextSprache[k].Visible());
        QVERIFY(w.messages.empty());
    }

    // Of all the entries placed here, only a link to an ordinary file is offered; everything else
    // is skipped without a message.
    void scanTakesOrdinaryFilesOnly() {
        QTemporaryDir elsewhere;
        const QByteArray valid =
            LanguageFile(QStringLiteral("Gut"), SampleRows(QStringLiteral("g")));
        const QString target = elsewhere.filePath(QStringLiteral("Ziel.txt"));
        QVERIFY(WriteFile(target, valid));
        TestWindow w([&](const QString& app) {
            // A folder whose name ends in .PLC.
            QVERIFY(QDir(app).mkdir(QStringLiteral("Ordner.PLC")));
            // A name starting with a dot counts as hidden and is skipped even though its content
            // is valid.
            WriteFiles(app, {{QStringLiteral(".Versteckt.PLC"), valid}});
            // A link to a target that does not exist.
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("fehlt")),
                                PfadDatei(app, QStringLiteral("Weg.PLC"))));
            // A link to an ordinary file with valid content: this is the one entry expected in the
            // menu.
            QVERIFY(QFile::link(target, PfadDatei(app, QStringLiteral("Verweis.PLC"))));
            const QString pipe = PfadDatei(app, QStringLiteral("Rohr.PLC"));
            // A named pipe in the folder itself.
            QCOMPARE(mkfifo(QFile::encodeName(pipe), 0600), 0);
            // Opened as a file, a pipe without a writer would stop the scan for good.
            QVERIFY(QFile::link(pipe, PfadDatei(app, QStringLiteral("Rohrverweis.PLC"))));
            // A link to a character device, which is not an ordinary file.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"),
                                PfadDatei(app, QStringLiteral("Gerät.PLC"))));
            // A link to a folder.
            QVERIFY(QFile::link(elsewhere.path(), PfadDatei(app, QStringLiteral("Ordner2.PLC"))));
            // A name in Latin-1, not UTF-8: left out.
            std::FILE* latin1 = std::fopen(QFile::encodeName(app) + "/Spr\xE4"
                                                                    "che.PLC",
                                           "wb");
            // Writes the valid content under a file name holding a raw byte that is not UTF-8,
            // checking that every byte was written.
            QVERIFY(latin1 && std::fwrite(valid.constData(), 1, valid.size(), latin1) ==
                                  std::size_t(valid.size()));
            std::fclose(latin1);
        });
        // Only the file behind Verweis.PLC is offered, under its language name Gut.
        QCOMPARE(Captions(*w), (QStringList{QStringLiteral("Allgemein"), QStringLiteral("Gut")}));
        // The file list keeps the link's own path, not the path of its target.
        QCOMPARE(w->SprachDateien.value(1), PfadDatei(w.AppPath(), QStringLiteral("Verweis.PLC")));
    }

    // A folder with thousands of language files: the menu stays on the screen in one
    // column and scrolls, so the End key reaches the last item.
    void thousandsOfLanguagesScroll() {
        // All 2000 files share this content; only their names differ.
        const QByteArray content =
            LanguageFile(QStringLiteral("L"), SampleRows(QStringLiteral("l")));
        TestWindow w([&](const QString& app) {
            // Names run L0000 to L1999: arg with width 4 and fill '0' pads i = 7 to "0007", so the
            // item order follows i.
            for (int i = 0; i < 2000; ++i)
                QVERIFY(WriteFile(
                    PfadDatei(app, QStringLiteral("L%1.PLC").arg(i, 4, 10, QLatin1Char('0'))),
                    content));
        });
        // 2001 items: "Allgemein" plus 2000 files.
        QCOMPARE(w->menProgrammTextSprache.Count(), 2001);
        QMenu* menu = w->menProgrammText.action()->menu();
        // Opens the menu at the screen's top-left corner and waits until it is shown.
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect screen = menu->screen()->availableGeometry();
        // The menu is no taller than the screen's usable area, so it must scroll.
        QVERIFY(menu->height() <= screen.height());
        // Less than a quarter of the screen width shows it stayed in one column instead of
        // spreading its items over many columns.
        QVERIFY(menu->width() < screen.width() / 4);
        // End selects the last item, index 2000.
        QTest::keyClick(menu, Qt::Key_End);
        QAction* last = w->menProgrammTextSprache[2000].action();
        QCOMPARE(menu->activeAction(), last);
        // The last item's rectangle lies inside the menu, so scrolling brought it into view.
        QVERIFY(menu->rect().contains(menu->actionGeometry(last)));
        // Return activates the selected item, moving the check mark to item 2000.
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(CheckedItems(*w), QList<int>{2000});
    }

    // Two files with the same language name stay two items, each reading its own file.
    void twoFilesWithTheSameNameEachReadTheirOwn() {
        const QStringList one = SampleRows(QStringLiteral("eins"));
        const QStringList two = SampleRows(QStringLiteral("zwei"));
        TestWindow w([&](const QString& app) {
            WriteFiles(
                app, {{QStringLiteral("Eins.PLC"), LanguageFile(QStringLiteral("Doppelt"), one)},
                      {QStringLiteral("Zwei.PLC"), LanguageFile(QStringLiteral("Doppelt"), two)}});
        });
        QCOMPARE(Captions(*w), (QStringList{QStringLiteral("Allgemein"), QStringLiteral("Doppelt"),
                                            QStringLiteral("Doppelt")}));
        // Item 2 shows Zwei.PLC's rows, so items are told apart by index, not by name.
        Choose(*w, 2);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Doppelt"), two));
        QCOMPARE(CheckedItems(*w), QList<int>{2});
        Choose(*w, 1);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Doppelt"), one));
        QCOMPARE(CheckedItems(*w), QList<int>{1});
    }

    // Edits a file after choosing it, then chooses the same item again.
    void theFileIsReadAnewAtEveryChoice() {
        TestWindow w([&](const QString& app) {
            WriteFiles(app,
                       {{QStringLiteral("Sprache.PLC"),
                         LanguageFile(QStringLiteral("Alt"), SampleRows(QStringLiteral("alt")))}});
        });
        Choose(*w, 1);
        const QStringList edited = SampleRows(QStringLiteral("neu"));
        // Rewrites the file behind item 1 with a new name and new rows.
        QVERIFY(WriteFile(w->SprachDateien[1], LanguageFile(QStringLiteral("Neu"), edited)));
        // Choosing the item already checked reads the file again, too.
        Choose(*w, 1);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Neu"), edited));
        QCOMPARE(w->SprachNamen.value(1), QStringLiteral("Neu"));
        // The name read with the file is stored in SprachNamen, but the caption set at scan time
        // stays "Alt".
        QCOMPARE(w->menProgrammTextSprache[1].Caption(), QStringLiteral("Alt"));
        QCOMPARE(CheckedItems(*w), QList<int>{1});
    }

    // Every kind of bad file: skipped at the scan, or refused at the choice with a
    // message while the texts on show stay.
    void badFiles_data() {
        // content goes into Kaputt.PLC; offered tells whether the scan accepts it; problem is the
        // expected message text when choosing it fails.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("problem");
        const QStringList rows = SampleRows(QStringLiteral("k"));
        // Unlike LanguageFile, this writes rows exactly as given, so a test can leave a quote out
        // or add stray ones.
        const auto withRows = [&](QStringList changed) {
            QByteArray bytes = Head(QStringLiteral("Kaputt"));
            for (const QString& row : changed)
                bytes += row.toLatin1() + "\r\n";
            return bytes;
        };
        QStringList quoted;
        for (const QString& row : rows)
            quoted.append(QString::fromLatin1(Quoted(row)));
        // 4096 bytes from a fixed formula; as 7919 is odd, every 256 bytes in a row take each byte
        // value once, so control bytes are present.
        QByteArray junk;
        for (int i = 0; i < 4096; ++i)
            junk.append(static_cast<char>((i * 7919 + 7) % 256));

        // Files the scan already rejects are not offered and produce no message.
        QTest::newRow("empty") << QByteArray() << false << QString();
        QTest::newRow("blank lines only") << QByteArray("\r\n   \r\n\n") << false << QString();
        QTest::newRow("binary junk") << junk << false << QString();
        QTest::newRow("marker alone") << QByteArray("\".PLC\"\r\n") << false << QString();
        // The name's closing quote is missing, so the head is rejected.
        QTest::newRow("unterminated quote in the head")
            << QByteArray("\".PLC\",\"Kaputt\r\n") + withRows(quoted) << false << QString();
        // A 1000-character name makes the head unacceptable, so the file is not offered.
        QTest::newRow("name longer than any row")
            << "\".PLC\"," + Quoted(QString(1000, u'n')) + "\r\n"
            << false << QString();
        // Heads that pass the scan are offered; the fault only shows when the rows are read at the
        // choice.
        QTest::newRow("head only")
            << Head(QStringLiteral("Kaputt")) << true
            << QStringLiteral(
                   "Die Datei endet vorzeitig: Sie enthält nur 0 der 31 Programmzeilen.");
        // Two head fields plus 30 rows make 32 fields; the file ends before field 33, the 31st
        // row.
        QTest::newRow("ends before field 33")
            << withRows(quoted.mid(0, 30)) << true
            << QStringLiteral(
                   "Die Datei endet vorzeitig: Sie enthält nur 30 der 31 Programmzeilen.");
        QStringList unterminated = quoted;
        unterminated[5].chop(1);
        QTest::newRow("unterminated quote in a row")
            << withRows(unterminated) << true
            << QStringLiteral("In Zeile 7 der Datei fehlt das schließende Anführungszeichen.");
        QStringList innerQuote = quoted;
        innerQuote[3] = QStringLiteral("\"printf(\"%d\", x);\"");
        QTest::newRow("quote inside a row")
            << withRows(innerQuote) << true
            << QStringLiteral("In Zeile 5 der Datei folgt Text auf ein schließendes "
                              "Anführungszeichen. Ein Programmtext darf selbst keine "
                              "Anführungszeichen enthalten.");
        QTest::newRow("binary junk after the head")
            << Head(QStringLiteral("Kaputt")) + junk << true
            << QStringLiteral("In Zeile 2 der Datei stehen Steuerzeichen; sie ist wohl keine "
                              "Textdatei.");
        QStringList control = quoted;
        control[10] = QStringLiteral("\"ab\x01\x02\"");
        QTest::newRow("control characters in a row")
            << withRows(control) << true
            << QStringLiteral("In Zeile 12 der Datei stehen Steuerzeichen; sie ist wohl keine "
                              "Textdatei.");
        QStringList longRow = quoted;
        longRow[7] = QString::fromLatin1(Quoted(QString(1000, u'x')));
        QTest::newRow("row longer than any sensible row")
            << withRows(longRow) << true
            << QStringLiteral("In Zeile 9 der Datei steht ein Text mit mehr als 255 Zeichen.");
        // 100000 line ends push the rows past the first 64 KB (65536 bytes), though the file
        // itself is complete.
        QTest::newRow("huge, with the rows beyond the first 64 KB")
            << Head(QStringLiteral("Kaputt")) + QByteArray(100000, '\n') + withRows(quoted) << true
            << QStringLiteral("Die Datei ist zu groß: In ihren ersten 64 KB stehen nicht alle "
                              "Programmzeilen.");
        // One line of 1 << 20 = 1048576 bytes, so no row starts within the first 64 KB.
        QTest::newRow("huge single line")
            << Head(QStringLiteral("Kaputt")) + QByteArray(1 << 20, 'x') << true
            << QStringLiteral("Die Datei ist zu groß: In ihren ersten 64 KB stehen nicht alle "
                              "Programmzeilen.");
    }

    // Gut.PLC is item 1 and Kaputt.PLC, if offered, item 2.
    void badFiles() {
        QFETCH(QByteArray, content);
        QFETCH(bool, offered);
        QFETCH(QString, problem);
        const QStringList good = SampleRows(QStringLiteral("gut"));
        TestWindow w([&](const QString& app) {
            WriteFiles(app, {{QStringLiteral("Gut.PLC"), LanguageFile(QStringLiteral("Gut"), good)},
                             {QStringLiteral("Kaputt.PLC"), content}});
        });
        // 3 items when Kaputt.PLC is offered, otherwise "Allgemein" and Gut only.
        QCOMPARE(w->menProgrammTextSprache.Count(), offered ? 3 : 2);
        // Putting Gut's rows on show first lets the refusal prove that those rows are kept.
        Choose(*w, 1);
        // With nothing to refuse, choosing Gut must give no message.
        if (!offered) {
            QVERIFY(w.messages.empty());
            return;
        }
        // Kept so the test can check that a failed read leaves the stored name as it was.
        const QString nameBefore = w->SprachNamen[2];
        Choose(*w, 2);
        QCOMPARE(w.messages.size(), std::size_t(1));
        // The message names the file's path and the problem listed for this row.
        QCOMPARE(w.messages[0].text, Failure(w->SprachDateien[2], problem));
        QCOMPARE(w.messages[0].icon, ui::MsgIcon::Stop);
        QCOMPARE(w.messages[0].title, QStringLiteral("Programmtext"));
        // The rows on show and CodeZeilen stay Gut's, and the check mark stays on item 1.
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Gut"), good));
        QCOMPARE(w->CodeZeilen, good);
        QCOMPARE(w->SprachNamen[2], nameBefore);
        QCOMPARE(CheckedItems(*w), QList<int>{1});
        // The ends count must still be 0 after the refusal.
        QCOMPARE(w.ends, 0);
    }

    // Only as much as the listing needs is read: the rows at the start are shown despite many
    // lines after them.
    void aHugeFileWithTheListingAtItsStartIsShown() {
        const QStringList rows = SampleRows(QStringLiteral("riesig"));
        QByteArray content = LanguageFile(QStringLiteral("Riesig"), rows);
        // The extra lines push the file far past 64 KB, but all 32 needed lines lie near its
        // start.
        for (int i = 0; i < 100000; ++i)
            content += "\"Anmerkung, die nicht gelesen wird\"\r\n";
        TestWindow w([&](const QString& app) {
            WriteFiles(app, {{QStringLiteral("Riesig.PLC"), content}});
        });
        Choose(*w, 1);
        QVERIFY(w.messages.empty());
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Riesig"), rows));
    }

    // Each row names a change made to the file after the scan and the problem expected when
    // choosing it.
    void aFileChangedAfterStartIsRefused_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("problem");
        QTest::newRow("deleted") << QStringLiteral("delete")
                                 << QStringLiteral("Die Datei ist nicht mehr vorhanden.");
        const QString notRegular = QStringLiteral("Sie ist keine gewöhnliche Datei.");
        QTest::newRow("replaced by a folder") << QStringLiteral("folder") << notRegular;
        QTest::newRow("replaced by a pipe") << QStringLiteral("pipe") << notRegular;
        QTest::newRow("replaced by a link to a pipe")
            << QStringLiteral("link to pipe") << notRegular;
        QTest::newRow("replaced by a link to a device")
            << QStringLiteral("link to device") << notRegular;
        QTest::newRow("emptied") << QStringLiteral("empty")
                                 << QStringLiteral("Die Datei ist leer.");
        QTest::newRow("cut short")
            << QStringLiteral("cut")
            << QStringLiteral(
                   "Die Datei endet vorzeitig: Sie enthält nur 10 der 31 Programmzeilen.");
    }

    // The file is first deleted, then replaced as each data row says, between the scan and the
    // choice.
    void aFileChangedAfterStartIsRefused() {
        QFETCH(QString, change);
        QFETCH(QString, problem);
        const QStringList rows = SampleRows(QStringLiteral("s"));
        TestWindow w([&](const QString& app) {
            WriteFiles(app,
                       {{QStringLiteral("Sprache.PLC"), LanguageFile(QStringLiteral("S"), rows)}});
        });
        const QString path = w->SprachDateien[1];
        QVERIFY(QFile::remove(path));
        const QString pipe = PfadDatei(w.AppPath(), QStringLiteral("Rohr"));
        // For "delete" nothing is put back; for "link to pipe" the pipe is made as Rohr in the
        // application folder and linked to under the old name.
        if (change == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (change == QStringLiteral("pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (change == QStringLiteral("link to pipe"))
            QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 &&
                    QFile::link(pipe, path));
        else if (change == QStringLiteral("link to device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (change == QStringLiteral("empty"))
            QVERIFY(WriteFile(path, QByteArray()));
        else if (change == QStringLiteral("cut"))
            QVERIFY(WriteFile(path, LanguageFile(QStringLiteral("S"), rows.mid(0, 10))));
        // Choosing item 1 must be refused with exactly one message naming the same path.
        Choose(*w, 1);
        QCOMPARE(w.messages.size(), std::size_t(1));
        QCOMPARE(w.messages[0].text, Failure(path, problem));
        // The built-in listing on show since start-up stays, and the check mark stays on item 0.
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Allgemein"), w->ProgrammText));
        QCOMPARE(CheckedItems(*w), QList<int>{0});
    }

    // These work for root as well, whom a read-only folder would not stop.
    void anExportThatCannotBeWrittenDoesNotStopStartUp_data() {
        // obstacle sets what stands in the export's way; captions lists the items expected after
        // start-up.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Allgemein.PLO is a folder")
            << QStringLiteral("folder")
            << QStringList{QStringLiteral("Allgemein"), QStringLiteral("Gut")};
        QTest::newRow("application folder missing")
            << QStringLiteral("missing") << QStringList{QStringLiteral("Allgemein")};
    }

    // Start-up must go on with no message when Allgemein.PLO cannot be written.
    void anExportThatCannotBeWrittenDoesNotStopStartUp() {
        QFETCH(QString, obstacle);
        QFETCH(QStringList, captions);
        const QStringList rows = SampleRows(QStringLiteral("gut"));
        TestWindow w([&](const QString& app) {
            // Removing the application folder leaves nothing to scan, so only "Allgemein" is
            // offered.
            if (obstacle == QStringLiteral("missing")) {
                QVERIFY(QDir(app).removeRecursively());
                return;
            }
            // A folder named Allgemein.PLO blocks the export but not the scan for Gut.PLC.
            QVERIFY(QDir(app).mkdir(QStringLiteral("Allgemein.PLO")));
            WriteFiles(app,
                       {{QStringLiteral("Gut.PLC"), LanguageFile(QStringLiteral("Gut"), rows)}});
        });
        QCOMPARE(w.ends, 0);
        QVERIFY(w.messages.empty());
        // The export path is listed as file 0 even though nothing was written there.
        QCOMPARE(w->SprachDateien.value(0),
                 PfadDatei(w.AppPath(), QStringLiteral("Allgemein.PLO")));
        QCOMPARE(Captions(*w), captions);
        // Only the folder case offers Gut; it is chosen so that switching back to item 0 changes
        // the rows on show.
        if (captions.size() > 1) {
            Choose(*w, 1);
            QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Gut"), rows));
        }
        // Item 0 still shows the built-in listing, since it is never read from the file.
        Choose(*w, 0);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Allgemein"), w->ProgrammText));
        QVERIFY(w.messages.empty());
    }

    // In a folder that others may write to, Allgemein.PLO may be planted to point elsewhere:
    // the export replaces a regular file only, never writes through a link, and leaves
    // anything else as it was. Start-up goes on without a word.
    void exportWritesNoFileButItsOwn_data() {
        // planted sets what lies at Allgemein.PLO before start; exported tells whether start-up
        // should put a fresh export there.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("exported");
        QTest::newRow("link to a file elsewhere") << QStringLiteral("link") << false;
        QTest::newRow("link to nothing") << QStringLiteral("dangling link") << false;
        QTest::newRow("link to a folder") << QStringLiteral("folder link") << false;
        QTest::newRow("pipe") << QStringLiteral("pipe") << false;
        QTest::newRow("folder") << QStringLiteral("folder") << false;
        // A hard link to an outside file is an ordinary file, so it is replaced; the outside file
        // keeps its bytes.
        QTest::newRow("hard link to a file elsewhere") << QStringLiteral("hard link") << true;
    }

    // Whatever was planted, the file outside must keep its content, and nothing new may appear in
    // the outside folder.
    void exportWritesNoFileButItsOwn() {
        QFETCH(QString, planted);
        QFETCH(bool, exported);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("Startdatei"));
        const QByteArray outsideBytes = "echo Meine Startdatei\n";
        QVERIFY(WriteFile(outside, outsideBytes));
        const QStringList rows = SampleRows(QStringLiteral("gut"));
        QString path;
        // Zero-filled, then filled by lstat inside the callback.
        struct stat before {};
        TestWindow w([&](const QString& app) {
            path = PfadDatei(app, QStringLiteral("Allgemein.PLO"));
            const QByteArray native = QFile::encodeName(path);
            if (planted == QStringLiteral("link"))
                QVERIFY(QFile::link(outside, path));
            else if (planted == QStringLiteral("dangling link"))
                QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("neu")), path));
            else if (planted == QStringLiteral("folder link"))
                QVERIFY(QFile::link(elsewhere.path(), path));
            else if (planted == QStringLiteral("pipe"))
                QCOMPARE(mkfifo(native.constData(), 0600), 0);
            else if (planted == QStringLiteral("folder"))
                QVERIFY(QDir().mkdir(path));
            else if (planted == QStringLiteral("hard link"))
                QCOMPARE(::link(QFile::encodeName(outside).constData(), native.constData()), 0);
            // lstat describes the entry itself, not a link's target, so a planted link is compared
            // as a link.
            QCOMPARE(lstat(native.constData(), &before), 0);
            WriteFiles(app,
                       {{QStringLiteral("Gut.PLC"), LanguageFile(QStringLiteral("Gut"), rows)}});
        });
        QCOMPARE(w.ends, 0);
        QVERIFY(w.messages.empty());
        QCOMPARE(w->SprachDateien.value(0), path);

        QFile outsideFile(outside);
        QVERIFY(outsideFile.open(QIODevice::ReadOnly));
        QCOMPARE(outsideFile.readAll(), outsideBytes);
        // Only Startdatei remains in the outside folder, so nothing was created through the
        // dangling link or the folder link.
        QCOMPARE(
            QDir(elsewhere.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("Startdatei")});
        struct stat after {};
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &after), 0);
        if (exported) {
            QVERIFY(S_ISREG(after.st_mode));
            // A new inode shows the export was written as a new file and moved into place, not
            // written into the hard-linked one.
            QVERIFY(after.st_ino != before.st_ino);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), BuiltInExport());
        } else {
            // Same inode and mode: the planted entry was left exactly as it was.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
        }
        // No half-written file is left behind.
        QCOMPARE(QDir(w.AppPath()).entryList({QStringLiteral("Allgemein.PLO?*")}, QDir::AllEntries),
                 QStringList());

        // The scan and loading still work after the skipped export.
        Choose(*w, 1);
        QCOMPARE(CodeTexts(*w), Shown(QStringLiteral("Gut"), rows));
        QVERIFY(w.messages.empty());
    }

    // Like the replaced file, the export may be read by those its permissions allow.
    void exportKeepsTheFilesPermissions() {
        // Places an export with mode 0640 before start-up so the fresh export has to take it over.
        TestWindow w([](const QString& app) {
            const QString path = PfadDatei(app, QStringLiteral("Allgemein.PLO"));
            QVERIFY(WriteFile(path, "alt"));
            // 0640: owner reads and writes, group reads, others get nothing.
            QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
        });
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(PfadDatei(w.AppPath(), QStringLiteral("Allgemein.PLO"))),
                       &status),
                 0);
        // Masking with 0777 drops the file-type bits and keeps the permission bits only.
        QCOMPARE(status.st_mode & 0777, mode_t(0640));
    }

    // Row 4 follows the pivot rule. The built-in listing shows the rule in its pseudocode; a
    // file written before the rules shows the same code, marked as not its own. Nothing else
    // changes: the built-in listing and its export stay those of the middle element.
    void rowFourFollowsThePivotRule_data() {
        // rule is the pivot choice; builtIn is row 4 expected in the built-in listing; oldFile is
        // row 4 expected when the file is chosen.
        QTest::addColumn<trace::PivotRule>("rule");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("oldFile");
        for (const RowFour& row : RowsFour)
            QTest::newRow(row.tag)
                << row.rule << row.builtIn
                << (row.rule == trace::PivotRule::Middle ? QStringLiteral("   alt, Zeile 4")
                                                         : row.lacking);
    }

    void rowFourFollowsThePivotRule() {
        QFETCH(trace::PivotRule, rule);
        QFETCH(QString, builtIn);
        QFETCH(QString, oldFile);
        const QStringList rows = SampleRows(QStringLiteral("alt"));
        TestWindow w([&](const QString& app) {
            WriteFiles(app,
                       {{QStringLiteral("Alt.PLC"), LanguageFile(QStringLiteral("Alt"), rows)}});
        });
        // The rule is set after start-up and then shown, so the export was already written under
        // the default rule.
        w->Pivot = rule;
        ShowPivotRow(*w);
        // Row 4 is the pivot row; every other row stays that of the built-in listing.
        QStringList expected = Shown(QStringLiteral("Allgemein"), BuiltInListing());
        expected[4] = builtIn;
        QCOMPARE(CodeTexts(*w), expected);

        Choose(*w, 1);
        expected = Shown(QStringLiteral("Alt"), rows);
        // Only row 4 of the file's rows is replaced.
        expected[4] = oldFile;
        QCOMPARE(CodeTexts(*w), expected);
        QVERIFY(w.messages.empty());

        // The stored listing and the export both stay unchanged under every rule.
        QCOMPARE(w->ProgrammText, BuiltInListing());
        QFile exported(w->SprachDateien[0]);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), BuiltInExport());
    }

    // The help's page "Algorithmus Allgemein" prints the built-in listing with its row
    // numbers, as the window shows it for the middle element.
    void theHelpPrintsTheBuiltInListing() {
        // VELMORAQ_SOURCE_DIR gives the source tree, so the help page is read where it is kept,
        // not from an installed copy.
        QFile page(QStringLiteral(VELMORAQ_SOURCE_DIR "/assets/help/allgemein.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // Adding 5, the length of "<pre>", starts the text right after the tag.
        const qsizetype from = html.indexOf(QStringLiteral("<pre>")) + 5;
        QString printed = html.sliced(from, html.indexOf(QStringLiteral("</pre>")) - from);
        // Only &lt; and &gt; are turned back, the escapes the comparison needs for the listing's <
        // and >.
        printed.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        printed.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        const QStringList listing = BuiltInListing();
        QStringList expected;
        // Rows 1 to 29 are printed; row 0, the header row, and row 30 are left out.
        for (int i = 1; i <= 29; ++i) {
            // Numbers are right-aligned in two places: 5 becomes " 5", 23 stays "23".
            const QString number = QStringLiteral("%1").arg(i, 2);
            // An empty row prints its number alone, e.g. "23", with no trailing blank.
            expected.append(listing[i].isEmpty() ? number : number + u' ' + listing[i]);
        }
        QCOMPARE(printed.split(u'\n'), expected);
    }

    // Choosing another language changes the code texts only.
    void aLanguageChangeLeavesStopBoxesAndRowValuesAlone() {
        TestWindow w([&](const QString& app) {
            WriteFiles(app,
                       {{QStringLiteral("Voll.PLC"),
                         LanguageFile(QStringLiteral("Voll"), SampleRows(QStringLiteral("v")))}});
        });
        // Values typed into row 8 before the change must survive it.
        w->txtErg1[8].SetText(QStringLiteral("1007"));
        w->txtErg2[8].SetText(QStringLiteral("1003"));
        w->txtEbene[8].SetText(QStringLiteral("unten 3 : 1007"));
        // Stop box 15 is set so that its value can be checked after the change.
        w->chkStop[15].SetValue(1);
        Choose(*w, 1);
        // The stop boxes keep the built-in layout: hidden at rows 0, 23 and 30, the rows the
        // built-in export leaves empty, though every row of the chosen file has text.
        for (int i = 0; i <= 30; ++i)
            QCOMPARE(w->chkStop[i].Visible(), i != 0 && i != 23 && i != 30);
        QCOMPARE(w->chkStop[15].Value(), 1);
        QCOMPARE(w->txtErg1[8].Text(), QStringLiteral("1007"));
        QCOMPARE(w->txtErg2[8].Text(), QStringLiteral("1003"));
        QCOMPARE(w->txtEbene[8].Text(), QStringLiteral("unten 3 : 1007"));
        // The header row stays bold and an ordinary code row is not.
        QCOMPARE(w->txtCode[0].FontBold(), true);
        QCOMPARE(w->txtCode[8].FontBold(), false);
    }
};

// Creates the application object the tests need and runs every test slot of ListingTest.
QTEST_MAIN(ListingTest)
#include "test_listing.moc"
