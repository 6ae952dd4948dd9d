// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PdfText.h"
#include "support/TestWindow.h"

#include "data/Presets.h"
#include "sheet/SheetNumbers.h"
#include "ui/FileDialog.h"
#include "ui/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens "&Arbeitsblatt …" and runs `look` on the preview while it is open, then closes it.
void WithPreview(frmVelmoraq& f, const std::function<void(QPrintPreviewDialog&)>& look) {
    // Set only after `look` returns. A failed QVERIFY inside the callback leaves just the lambda,
    // so `looked` stays false and the check after `trigger` fails the test as well.
    bool looked = false;
    // The zero timer fires from the event loop the modal preview runs, so it runs while the dialog
    // is open and `trigger` has not yet returned.
    QTimer::singleShot(0, &f, [&] {
        // Only the open preview is the active modal widget here. If this is null, QVERIFY returns
        // from the lambda before `reject`.
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        look(*dialog);
        looked = true;
        // Closing the preview ends its modal loop, which lets `trigger` return; without it the
        // test would wait forever.
        dialog->reject();
    });
    f.menDateiArbeitsblatt.action()->trigger();
    // Also fails when the preview never opened, because then the timer callback never ran.
    QVERIFY(looked);
}

// Matches the shown, translated text exactly, ampersands and ellipsis included. Returns the first
// match in `findChildren` order, or nullptr when no action has that text.
QAction* ActionNamed(QPrintPreviewDialog& dialog, const QString& text) {
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A small file system, full to the last block.
struct FullDisk {
    QString folder;
    // Stays false when mount fails or cannot start; then nothing is filled and the destructor
    // leaves the folder alone.
    bool mounted = false;
    explicit FullDisk(const QString& at) : folder(at) {
        QDir().mkpath(folder);
        // `QProcess::execute` gives the exit code, so 0 means the 64 KiB tmpfs is mounted over
        // `folder`.
        mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s,
                                                 u"tmpfs"_s, folder}) == 0;
        QFile filling(folder + u"/füllung"_s);
        if (!mounted || !filling.open(QIODevice::WriteOnly))
            return;
        // Writes 4096-byte blocks until a write comes up short or a flush fails. That point is the
        // file system running out of room, so any later file there finds no space.
        const QByteArray block(4096, 'x');
        while (filling.write(block) == block.size() && filling.flush()) {
        }
    }
    // A local declared after the window is destroyed before it, so this unmounts before the
    // window's folder is removed.
    ~FullDisk() {
        if (mounted)
            QProcess::execute(u"umount"_s, {folder});
    }
};

} // namespace

// "&Datei" / "&Arbeitsblatt …": the toolkit's print preview, in German, A4 portrait.
class WorksheetPreviewTest : public QObject {
    Q_OBJECT

private slots:
    // Loaded once before every test; the checks below find captions, toolkit actions and messages
    // by their German texts.
    void initTestCase() { ui::LoadGermanTranslations(); }

    void menuItems() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QCOMPARE(f.menDateiArbeitsblatt.Caption(), u"&Arbeitsblatt …"_s);
        QCOMPARE(f.menDateiProtokollSpeichern.Caption(), u"&Protokoll speichern …"_s);
        QCOMPARE(f.menDateiArbeitsblatt.action()->shortcut(), QKeySequence(u"Ctrl+P"_s));
        QCOMPARE(f.menDateiProtokollSpeichern.action()->shortcut(), QKeySequence(u"Ctrl+S"_s));
        // The Datei menu must hold exactly these four entries in this order, with the separator
        // just before Beenden.
        const QList<QAction*> items = f.menDatei.action()->menu<QMenu*>()->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0], f.menDateiArbeitsblatt.action());
        QCOMPARE(items[1], f.menDateiProtokollSpeichern.action());
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3], f.menDateiBeenden.action());
    }

    void previewOfTheFavourableSheet() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenGuenstigeDaten_Click(f);
        WithPreview(f, [](QPrintPreviewDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), u"Arbeitsblatt Quicksort – Druckvorschau"_s);
            const QPageLayout layout = dialog.printer()->pageLayout();
            QCOMPARE(layout.pageSize().id(), QPageSize::A4);
            QCOMPARE(layout.orientation(), QPageLayout::Portrait);
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            // Renders the sheet now, so `pageCount` reflects the favourable data rather than an
            // earlier state.
            preview->updatePreview();
            QCOMPARE(preview->pageCount(), 2);
            // QVERIFY2 prints the German name of the action that is missing.
            for (const QString& german : {u"Drucken"_s, u"Seite einrichten"_s, u"Hochformat"_s,
                                          u"Nächste Seite"_s, u"Als PDF speichern …"_s})
                QVERIFY2(ActionNamed(dialog, german), qPrintable(german));
        });
    }

    // "Als PDF speichern …" in the preview writes the sheet on show.
    void saveAsPdfFromThePreview() {
        TestWindow w;
        frmVelmoraq& f = *w;
        menBearbeitenUnGuenstigeDaten_Click(f);
        const QString path = w.folder.filePath(u"vorschau.pdf"_s);
        QString asked;
        // The hook stands in for the file dialog: it records the title it is asked with and
        // returns `path`, so no dialog opens.
        ui::SetSaveFileHook([&](const QString& title, const QString&) {
            asked = title;
            return path;
        });
        WithPreview(f, [](QPrintPreviewDialog& dialog) {
            QAction* save = ActionNamed(dialog, u"Als PDF speichern …"_s);
            QVERIFY(save);
            save->trigger();
        });
        // Resets the hook so later code gets the normal dialog again.
        ui::SetSaveFileHook({});
        QCOMPARE(asked, u"Arbeitsblatt als PDF speichern"_s);
        // No message means the save reported no error.
        QVERIFY(w.messages.empty());
        const QString text = PdfText(path);
        // Spot checks that the row's numbers, the solution and the calls table reached the file.
        QVERIFY(text.contains(u"1007"_s));
        QVERIFY(text.contains(u"Lösung"_s));
        QVERIFY(text.contains(u"Aufrufe von QuickSort"_s));
    }

    // The options above the pages: a seed makes the command line's sheet of that seed, the
    // extent and the solution change the pages, and a wrong range keeps the last good sheet
    // and says why.
    void optionsOfThePreview() {
        TestWindow w;
        frmVelmoraq& f = *w;
        const QString path = w.folder.filePath(u"saat.pdf"_s);
        ui::SetSaveFileHook([&](const QString&, const QString&) { return path; });
        WithPreview(f, [&](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            auto* seed = dialog.findChild<QLineEdit*>(u"Saat"_s);
            auto* count = dialog.findChild<QSpinBox*>(u"Anzahl"_s);
            auto* range = dialog.findChild<QLineEdit*>(u"Bereich"_s);
            auto* extent = dialog.findChild<QComboBox*>(u"Umfang"_s);
            auto* solution = dialog.findChild<QCheckBox*>(u"MitLoesung"_s);
            auto* problem = dialog.findChild<QLabel*>(u"Problem"_s);
            QVERIFY(preview && seed && count && range && extent && solution && problem);
            // The count is disabled until a seed is entered; setting the seed enables it.
            QVERIFY(!count->isEnabled());
            seed->setText(u"3"_s);
            QVERIFY(count->isEnabled());
            count->setValue(7);
            range->setText(u"1-99"_s);
            // Index 1 of "Umfang" gives the task "nur den ersten Aufruf", as checked in the saved
            // file below.
            extent->setCurrentIndex(1);
            preview->updatePreview();
            QCOMPARE(preview->pageCount(), 2);
            solution->setChecked(false);
            preview->updatePreview();
            // Turning the solution off drops its page: 2 pages become 1.
            QCOMPARE(preview->pageCount(), 1);
            solution->setChecked(true);
            // 1–6 holds 6 integers but 7 different ones are needed. The label explains this, and
            // the sheet for 1–99 stays the one that is saved.
            range->setText(u"1-6"_s);
            QCOMPARE(problem->text(),
                     u"Der Bereich enthält 6 ganze Zahlen; das Blatt braucht 7 verschiedene."_s);
            ActionNamed(dialog, u"Als PDF speichern …"_s)->trigger();
        });
        ui::SetSaveFileHook({});
        QVERIFY(w.messages.empty());
        QCOMPARE(PdfPages(path), 2);
        const QString task = PdfText(path, 1, 1).simplified();
        QVERIFY(task.contains(u"Die Zahlen (Saat 3)"_s));
        QStringList row;
        // Draws again with the same count, range and seed; the task must show exactly this row,
        // joined by single blanks.
        for (std::int32_t n : sheet::DrawNumbers({7, sheet::NumberRange{1, 99}, 3}))
            row.append(QString::number(n));
        QVERIFY2(task.contains(row.join(u' ')), qPrintable(task));
        QVERIFY(task.contains(u"Führen Sie nur den ersten Aufruf QuickSort(1, 7)"_s));
        QVERIFY(PdfText(path, 2, 2).startsWith(u"Lösung (Saat 3)"_s));
    }

    void pdfThatCannotBeWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a missing folder") << u"fehlt/blatt.pdf"_s << u"gibt es nicht"_s;
        QTest::newRow("a link to a file of yours") << u"link.pdf"_s << u"Verknüpfung"_s;
        QTest::newRow("a full disk")
            << u"voll/blatt.pdf"_s << u"Auf dem Datenträger ist nicht genug Platz frei."_s;
    }
    // A message names the file and the reason in German; nothing is written, nothing is left.
    void pdfThatCannotBeWritten() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TestWindow w;
        frmVelmoraq& f = *w;
        // A file of the user's with known content. `link.pdf` points to it, so a write through the
        // link must leave "meine Datei" unchanged.
        QFile mine(w.folder.filePath(u"meins.pdf"_s));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("meine Datei");
        mine.close();
        QVERIFY(QFile::link(mine.fileName(), w.folder.filePath(u"link.pdf"_s)));
        // Made for every row but used only by the full-disk row, which is skipped when the tmpfs
        // could not be mounted.
        const FullDisk full(w.folder.filePath(u"voll"_s));
        if (name.startsWith(u"voll/"_s) && !full.mounted)
            QSKIP("mounting a small tmpfs needs root");
        // Listing of the target's folder, hidden entries included, taken before the save. It is
        // compared afterwards to show no partial or temporary file was left.
        const QStringList before = QDir(QFileInfo(w.folder.filePath(name)).path())
                                       .entryList(QDir::AllEntries | QDir::Hidden);
        const QString path = w.folder.filePath(name);
        ui::SetSaveFileHook([&](const QString&, const QString&) { return path; });
        WithPreview(f, [](QPrintPreviewDialog& dialog) {
            ActionNamed(dialog, u"Als PDF speichern …"_s)->trigger();
        });
        ui::SetSaveFileHook({});
        QCOMPARE(w.messages.size(), std::size_t{1});
        // The message quotes the whole path in German quotes „…“.
        QVERIFY(w.messages[0].text.contains(u"„"_s + path + u"“"_s));
        QVERIFY2(w.messages[0].text.contains(reason), qPrintable(w.messages[0].text));
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("meine Datei"));
    }

    // "Drucken" offers no printing into a file: that would not be written safely. Without a
    // printer it says so and points to "Als PDF speichern …".
    void printOffersNoFile() {
        TestWindow w;
        frmVelmoraq& f = *w;
        // With printers installed, the print dialog's choices are checked. Without any, one
        // message is expected instead.
        const bool printers = !QPrinterInfo::availablePrinterNames().isEmpty();
        QStringList choices;
        WithPreview(f, [&](QPrintPreviewDialog& dialog) {
            if (printers)
                QTimer::singleShot(0, &dialog, [&] {
                    auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                    QVERIFY(print);
                    for (auto* box : print->findChildren<QComboBox*>())
                        for (int i = 0; i < box->count(); ++i)
                            choices.append(box->itemText(i));
                    // Rejecting the print dialog lets the "Drucken" trigger return; the outer
                    // callback then closes the preview.
                    print->reject();
                });
            ActionNamed(dialog, u"Drucken"_s)->trigger();
        });
        if (printers) {
            QVERIFY(!choices.isEmpty());
            // On failure this prints every combo box entry joined by "|".
            QVERIFY2(!choices.contains(u"In PDF-Datei drucken"_s), qPrintable(choices.join(u'|')));
            QVERIFY(w.messages.empty());
            return;
        }
        QCOMPARE(w.messages.size(), std::size_t{1});
        QVERIFY(w.messages[0].text.startsWith(u"Es ist kein Drucker eingerichtet."_s));
        QVERIFY(w.messages[0].text.contains(u"„Als PDF speichern …“"_s));
    }
};

// QTEST_MAIN creates a QApplication here, as the window and the preview are widgets.
QTEST_MAIN(WorksheetPreviewTest)
#include "test_worksheet_preview.moc"
