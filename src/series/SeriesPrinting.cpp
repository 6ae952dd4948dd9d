// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesPrinting.h"

#include "sheet/SaveLocation.h"
#include "sheet/WriteFile.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/PrintPreview.h"

#include <QGraphicsView>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// Title of the print preview and of the message box shown when the PDF cannot be written.
const QString Title = u"Versuchsreihe drucken"_s;

// Runs when the preview's "Als PDF speichern" is chosen. An empty path means the dialog was
// dismissed, and then nothing is written. The folder is remembered before writing, so a failed
// write still keeps it for the next dialog. WriteSeriesPdf returns an empty text on success; any
// other text is the reason, shown together with the path.
void SaveAsPdf(const SeriesPrint& print) {
    const QString path = ui::SaveFileName(u"Versuchsreihe als PDF speichern"_s,
                                          sheet::SuggestedSavePath(u"Versuchsreihe.pdf"_s),
                                          {u"PDF-Datei (*.pdf)"_s});
    if (path.isEmpty())
        return;
    sheet::RememberSaveFolder(path);
    if (const QString problem = WriteSeriesPdf(path, print); !problem.isEmpty())
        ui::MsgBox(sheet::CannotWriteMessage(path, problem), ui::MsgIcon::Stop, Title);
}

} // namespace

// The view is captured by reference, so it must outlive the returned function. Only the visible
// viewport is rendered and scaled into the target rectangle. For example, a 600×300 viewport drawn
// into a 400×400 target fills 400×200.
std::function<void(QPainter&, QRectF)> ChartPainter(QGraphicsView& chart) {
    return [&chart](QPainter& painter, QRectF target) {
        chart.render(&painter, target, chart.viewport()->rect(), Qt::KeepAspectRatio);
    };
}

// Both callbacks capture print by reference, so print must stay alive for as long as the preview
// can call them. The first callback paints the pages, and the second saves the PDF.
void PrintSeries(QWidget* parent, const SeriesPrint& print) {
    ui::PrintPreview(
        parent, Title, SeriesPageLayout(),
        [&print](QPagedPaintDevice& device) { PaintSeries(device, print); },
        [&print] { SaveAsPdf(print); });
}

} // namespace series
