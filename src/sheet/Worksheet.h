// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/SheetNumbers.h"
#include "trace/CallTree.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sheet {

// How much of the run a sheet asks for: the first call's partition, the first calls, or all.
struct Extent {
    enum class Kind { FirstPartition, FirstCalls, WholeRun };
    Kind kind = Kind::WholeRun;
    // For FirstCalls: how many calls, at least 1.
    int calls = 0;
};

// What a worksheet shows: the task (numbers and listing) and, unless left out, its solution.
struct Worksheet {
    std::vector<std::int32_t> numbers;
    // The listing's language and its rows 0 to 30, as the window shows them.
    QString language;
    QStringList listing;
    // The calls and counts of a run over the numbers.
    trace::CallTree calls;
    bool withSolution = true;
    Extent extent;
    // The seed the numbers were drawn from, printed so the row can be made again.
    std::optional<std::uint64_t> seed;

    // The calls the task asks for: the first ones of the run, in call order.
    int CallsAsked() const;
    // True when the task asks for the whole run, so the run's counts belong to it.
    bool WholeRun() const;
};

// A worksheet for `numbers`; its solution comes from a run of QuickSort nobody sees, with the
// pivots chosen by `rule` (and `seed` for "Zufällig").
Worksheet MakeWorksheet(std::span<const std::int32_t> numbers, const QString& language,
                        const QStringList& listing, bool withSolution = true,
                        trace::PivotRule rule = trace::PivotRule::Middle, std::uint32_t seed = 0);

// A worksheet for the numbers drawn from the row's seed; the sheet prints the seed, and
// "Zufällig" takes its places from it too, so the same seed makes the same sheet.
Worksheet MakeSeededWorksheet(const SeededRow& row, const QString& language,
                              const QStringList& listing, bool withSolution, trace::PivotRule rule);

} // namespace sheet
