// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PdfText.h"
#include "support/TestWindow.h"

#include "data/Presets.h"
#include "ui/FileDialog.h"
#include "ui/Translations.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens "&Arbeitsblatt …" and runs `look` on the preview while it is open, then closes it.
void WithPreview(frmVelmoraq& f, const std::function<void(QPrintPreviewDialog&)>& look) {
    bool looked = false;
    QTimer::singleShot(0, &f, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        look(*dialog);
        looked = true;
        dialog->reject();
    });
    f.menDateiArbeitsblatt.action()->trigger();
    QVERIFY(looked);
}

QAction* ActionNamed(QPrintPreviewDialog& dialog, const QString& text) {
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// "&Datei" / "&Arbeitsblatt …": the toolkit's print preview, in German, A4 portrait.
class WorksheetPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::LoadGermanTranslations(); }

    void menuItems() {
        TestWindow w;
        frmVelmoraq& f = *w;
        QCOMPARE(f.menDateiArbeitsblatt.Caption(), u"&Arbeitsblatt …"_s);
        QCOMPARE(f.menDateiProtokollSpeichern.Caption(), u"&Protokoll speichern …"_s);
        QCOMPARE(f.menDateiArbeitsblatt.action()->shortcut(), QKeySequence(u"Ctrl+P"_s));
        QCOMPARE(f.menDateiProtokollSpeichern.action()->shortcut(), QKeySequence(u"Ctrl+S"_s));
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
            preview->updatePreview();
            QCOMPARE(preview->pageCount(), 2);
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
        ui::SetSaveFileHook([&](const QString& title, const QString&) {
            asked = title;
            return path;
        });
        WithPreview(f, [](QPrintPreviewDialog& dialog) {
            QAction* save = ActionNamed(dialog, u"Als PDF speichern …"_s);
            QVERIFY(save);
            save->trigger();
        });
        ui::SetSaveFileHook({});
        QCOMPARE(asked, u"Arbeitsblatt als PDF speichern"_s);
        QVERIFY(w.messages.empty());
        const QString text = PdfText(path);
        QVERIFY(text.contains(u"1007"_s));
        QVERIFY(text.contains(u"Lösung"_s));
        QVERIFY(text.contains(u"Aufrufe von QuickSort"_s));
    }

    void pdfThatCannotBeWritten() {
        TestWindow w;
        frmVelmoraq& f = *w;
        const QString path = w.folder.filePath(u"fehlt/blatt.pdf"_s);
        ui::SetSaveFileHook([&](const QString&, const QString&) { return path; });
        WithPreview(f, [](QPrintPreviewDialog& dialog) {
            ActionNamed(dialog, u"Als PDF speichern …"_s)->trigger();
        });
        ui::SetSaveFileHook({});
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w.messages.size(), std::size_t{1});
        QVERIFY(w.messages[0].text.contains(u"„"_s + path + u"“"_s));
        QVERIFY(w.messages[0].text.contains(u"gibt es nicht"_s));
    }
};

QTEST_MAIN(WorksheetPreviewTest)
#include "test_worksheet_preview.moc"
