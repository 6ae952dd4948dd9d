// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/PivotRule.h"
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace sheet {

// What the command line asks for. Without arguments the program opens its window; with them
// it writes a worksheet, shows its usage or names what is wrong, and opens no window.
struct CommandLine {
    enum Kind { WriteSheet, ShowUsage, Refuse };
    Kind kind = Refuse;
    QString pdfPath;
    std::array<std::int32_t, 15> numbers{};
    bool withSolution = true;
    // The pivot rule of the solution, and the seed of "Zufällig".
    trace::PivotRule rule = trace::PivotRule::Middle;
    std::uint32_t pivotSeed = 0;
    // For Refuse: what is wrong, in German.
    QString error;
};

// Reads the arguments (the program name first, the toolkit's own options already taken out).
// Without --zahlen and --zufall the numbers 1001 to 1015 are shuffled from the clock.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage in German, as --help prints it.
QString UsageText();

// Runs the job the arguments ask for and returns the exit code: 0 done, 2 for anything wrong,
// with a German message on standard error and no file written.
int RunCommandLine(const QStringList& arguments);

} // namespace sheet
