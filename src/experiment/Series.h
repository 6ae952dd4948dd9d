// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/RowKind.h"
#include "experiment/Statistics.h"
#include "trace/PivotRule.h"

#include <cstdint>
#include <vector>

class QThreadPool;

namespace experiment {

// The sizes and rows a series may ask for.
constexpr int LargestSize = 100000;
constexpr int MostRowsPerSize = 10000;

// A series: every rule on every kind of rows at every size, so many rows each.
struct SeriesPlan {
    std::vector<trace::PivotRule> rules;
    std::vector<RowKind> kinds;
    std::vector<int> sizes;
    int rowsPerSize = 1000;
    std::uint64_t seed = 0;
};

// What one run cost: the engine's counts; depth is the deepest call, the first call being 1.
struct RowFigures {
    long long comparisons = 0;
    long long swaps = 0;
    long long calls = 0;
    long long depth = 0;

    bool operator==(const RowFigures&) const = default;
};

// One line of the table: a rule on a kind of rows of one size.
struct SeriesLine {
    trace::PivotRule rule = trace::PivotRule::Middle;
    RowKind kind = RowKind::Random;
    int n = 0;
    int rows = 0;
    Spread comparisons;
    Spread swaps;
    Spread calls;
    Spread depth;

    bool operator==(const SeriesLine&) const = default;
};

// The engine's counts for one row, counting only.
RowFigures MeasureRow(const std::vector<std::int32_t>& row, trace::PivotRule rule,
                      std::uint32_t pivotSeed);

// The spread of the figures of a line's rows.
SeriesLine Summarise(trace::PivotRule rule, RowKind kind, int n,
                     const std::vector<RowFigures>& figures);

// Runs one line: row k is MakeRow(kind, n, seed, k), and "Zufällig" draws its pivots from that
// row's own seed; for "schlechtester" every row is WorstRowOf(rule, n, seed), searched once
// (so n is 15 at most). The rows run on the threads of `pool`; each has its own engine, and the
// result does not depend on how many threads there are.
SeriesLine RunLine(trace::PivotRule rule, RowKind kind, int n, int rows, std::uint64_t seed,
                   QThreadPool* pool);

// Every line of the plan, rule by rule, within a rule kind by kind, within a kind size by size.
std::vector<SeriesLine> RunSeries(const SeriesPlan& plan, QThreadPool* pool);

} // namespace experiment
