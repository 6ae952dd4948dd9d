// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "series/SeriesPages.h"

class QGraphicsView;
class QWidget;

namespace series {

// Paints the chart as it shows into a rectangle of a page, its proportions kept.
std::function<void(QPainter&, QRectF)> ChartPainter(QGraphicsView& chart);

// "Drucken …": the print preview of chart and table, with "Als PDF speichern …".
void PrintSeries(QWidget* parent, const SeriesPrint& print);

} // namespace series
