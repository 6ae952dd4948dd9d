// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace sheet {

// The header of a series' table: rule, kind, n, rows, then minimum, median, mean and maximum
// of comparisons, swaps, calls and depth.
QStringList SeriesHeader();

// The table in the CSV form of the run protocol, one line per line of the series; rule and
// kind as the command line writes them, the median whole or with ",5", the mean with two
// decimals.
QByteArray SeriesCsv(const std::vector<experiment::SeriesLine>& lines);

} // namespace sheet
