#include "ui/PrintPreview.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

} // namespace

void PrintPreview(QWidget* parent, const QString& title, const QPageLayout& layout,
                  const std::function<void(QPagedPaintDevice&)>& paint,
                  const std::function<void()>& savePdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title + QStringLiteral(" – Druckvorschau"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    AddSaveButton(dialog, savePdf);
    dialog.exec();
}

} // namespace ui
