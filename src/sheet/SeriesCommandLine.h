// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QString>
#include <optional>

namespace sheet {

// The lists of a series as the command line gives them (--pivot, --art, --n, --zeilen); an
// option not given is empty and takes its default: every rule, random rows, 15 numbers,
// 1000 rows.
struct SeriesArguments {
    std::optional<QString> rules;
    std::optional<QString> kinds;
    std::optional<QString> sizes;
    std::optional<QString> rows;
};

// The series the lists ask for, its seed left at 0; nothing, with the reason in German in
// `error`, for a bad value or a size that would make a quadratic line run for hours.
std::optional<experiment::SeriesPlan> ReadSeriesPlan(const SeriesArguments& given, QString& error);

// Runs the series on every core and writes its table to `path` through the safe writer.
// Returns an empty text on success, else the reason in German.
QString WriteSeriesTable(const QString& path, const experiment::SeriesPlan& plan);

} // namespace sheet
