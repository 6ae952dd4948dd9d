// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/RowKind.h"
#include "experiment/Statistics.h"
#include "trace/PivotRule.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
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

// What a series running off the GUI thread shares with the thread that waits for it: the
// work done so far (each row adds its RowWork) and a request to stop. Any thread may read and
// write both.
struct SeriesControl {
    std::atomic<double> workDone{0};
    std::atomic<bool> cancelled{false};
};

// The work of every row of the plan, RowWork summed: what SeriesControl::workDone reaches at
// the end.
double SeriesWork(const SeriesPlan& plan);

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

// RunLine, adding each row's work to `control` as it is measured. Once the control is cancelled
// the rows still waiting are skipped and the line gives nothing; a line that finishes is the
// same as RunLine's.
std::optional<SeriesLine> RunLine(trace::PivotRule rule, RowKind kind, int n, int rows,
                                  std::uint64_t seed, QThreadPool* pool, SeriesControl& control);

// The lines of RunSeries in its order, each handed to `finished` as soon as it is complete.
// A cancel stops the series after the lines finished so far, which were handed over.
void RunSeries(const SeriesPlan& plan, QThreadPool* pool, SeriesControl& control,
               const std::function<void(const SeriesLine&)>& finished);

// Every line of the plan, rule by rule, within a rule kind by kind, within a kind size by size.
std::vector<SeriesLine> RunSeries(const SeriesPlan& plan, QThreadPool* pool);

} // namespace experiment
