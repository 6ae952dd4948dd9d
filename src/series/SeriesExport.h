// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QGraphicsView;

namespace series {

// The table as an HTML page: a title, what the series was made of, and the table with the
// window's texts.
QByteArray SeriesHtml(const std::vector<experiment::SeriesLine>& lines, const QString& plan);

// Writes the table to `path` through the safe writer: CSV (the command line's bytes) for .csv,
// HTML for .html or .htm. Empty on success, else what went wrong, in German.
QString WriteTable(const QString& path, const std::vector<experiment::SeriesLine>& lines,
                   const QString& plan);

// Writes the chart as it shows to `path`: PNG at twice its size for .png, SVG for .svg.
QString WriteChart(const QString& path, QGraphicsView& chart);

// The save dialogs of the window's buttons; a failure is shown in a message.
void SaveTable(const std::vector<experiment::SeriesLine>& lines, const QString& plan);
void SaveChart(QGraphicsView& chart);

} // namespace series
