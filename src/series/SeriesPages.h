// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace series {

// What a printed series shows: its lines, what it was made of, and its chart, which paints
// itself into a rectangle.
struct SeriesPrint {
    std::vector<experiment::SeriesLine> lines;
    QString plan;
    std::function<void(QPainter&, QRectF)> paintChart;
};

// A4 landscape with the worksheet's margins: the table's twenty columns need the width.
QPageLayout SeriesPageLayout();

// Paints title, plan, chart and table on the device's pages in the worksheet's style; the
// table's head repeats on every page it goes on to.
void PaintSeries(QPagedPaintDevice& device, const SeriesPrint& print);

// Writes the pages as a PDF file through the safe writer; empty on success, else why not.
QString WriteSeriesPdf(const QString& path, const SeriesPrint& print);

} // namespace series
