// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PrintPreview.h"

#include "ui/MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QToolButton>

namespace ui {

namespace {

void AddSaveButton(QPrintPreviewDialog& dialog, const std::function<void()>& savePdf) {
    auto* toolBar = dialog.findChild<QToolBar*>();
    if (!toolBar)
        return;
    toolBar->addSeparator();
    QAction* save = toolBar->addAction(QStringLiteral("Als PDF speichern …"));
    save->setObjectName(QStringLiteral("AlsPdfSpeichern"));
    save->setShortcut(QKeySequence::Save);
    save->setToolTip(QStringLiteral("Das Dokument als PDF-Datei speichern (%1)")
                         .arg(save->shortcut().toString(QKeySequence::NativeText)));
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(save)))
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(save, &QAction::triggered, &dialog, [savePdf] { savePdf(); });
}

// The preview's own print dialog offers "In PDF-Datei drucken", which writes through a link
// and leaves a cut file on a full disk. "Drucken" opens the dialog without that choice;
// "Als PDF speichern …" writes the file safely.
void PrintWithoutFileChoice(QPrintPreviewDialog& dialog, QPrinter& printer, const QString& title) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        MsgBox(QStringLiteral("Es ist kein Drucker eingerichtet.\n\nAls PDF-Datei speichert "
                              "„Als PDF speichern …“ (%1) das Dokument.")
                   .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)),
               MsgIcon::Information, title);
        return;
    }
    QPrintDialog printDialog(&printer, &dialog);
    printDialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
        preview->print();
    dialog.accept();
}

void ReplacePrintAction(QPrintPreviewDialog& dialog, QPrinter& printer, const QString& title) {
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() != print)
            continue;
        QObject::disconnect(action, SIGNAL(triggered(bool)), &dialog, nullptr);
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printer, title] {
            PrintWithoutFileChoice(dialog, printer, title);
        });
    }
}

// The row of options in a bar of its own under the tool bar, above the pages.
void AddOptions(QPrintPreviewDialog& dialog,
                const std::function<QWidget*(const std::function<void()>&)>& makeOptions) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    auto* frame = dialog.findChild<QMainWindow*>();
    if (!makeOptions || !preview || !frame)
        return;
    frame->addToolBarBreak();
    QToolBar* bar = frame->addToolBar(QStringLiteral("Optionen"));
    bar->setMovable(false);
    bar->addWidget(makeOptions([preview] { preview->updatePreview(); }));
}

} // namespace

void PrintPreview(QWidget* parent, const QString& title, const QPageLayout& layout,
                  const std::function<void(QPagedPaintDevice&)>& paint,
                  const std::function<void()>& savePdf,
                  const std::function<QWidget*(const std::function<void()>&)>& makeOptions) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title + QStringLiteral(" – Druckvorschau"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    AddSaveButton(dialog, savePdf);
    ReplacePrintAction(dialog, printer, title);
    AddOptions(dialog, makeOptions);
    dialog.exec();
}

} // namespace ui
