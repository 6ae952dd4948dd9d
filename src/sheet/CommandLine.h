// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"
#include "sheet/SheetNumbers.h"
#include "sheet/Worksheet.h"
#include "trace/PivotRule.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace sheet {

// What the command line asks for. Without arguments the program opens its window; with them
// it writes a worksheet, a class set or the table of a series, shows its usage or names what is
// wrong, and opens no window.
struct CommandLine {
    enum Kind { WriteSheet, WriteSeries, ShowUsage, Refuse };
    Kind kind = Refuse;
    QString pdfPath;
    // The numbers given with --zahlen; empty when each sheet draws its own from a seed.
    std::vector<std::int32_t> numbers;
    // How many numbers a sheet draws, from which range, and the seed of the first sheet; the
    // seeds of a class set count up from it.
    SeededRow row;
    // A class set: how many sheets, and whether each goes into a numbered file of its own.
    int sheets = 1;
    bool separateFiles = false;
    Extent extent;
    bool withSolution = true;
    // The pivot rule of the solution.
    trace::PivotRule rule = trace::PivotRule::Middle;
    // For WriteSeries: the table's file and the series, its seed from --zufall or the clock.
    QString csvPath;
    experiment::SeriesPlan series;
    // For Refuse: what is wrong, in German.
    QString error;
};

// The sheets the command line asks for, in the order of their seeds, with the built-in listing.
std::vector<Worksheet> SheetsOf(const CommandLine& line);

// Reads the arguments (the program name first, the toolkit's own options already taken out).
// Without --zahlen and --zufall the seed of a worksheet or a series comes from the clock.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage in German, as --help prints it.
QString UsageText();

// Runs the job the arguments ask for and returns the exit code: 0 done, 2 for anything wrong,
// with a German message on standard error and no file written.
int RunCommandLine(const QStringList& arguments);

} // namespace sheet
