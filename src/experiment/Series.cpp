// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/Series.h"

#include "experiment/Cost.h"
#include "experiment/WorstCase.h"
#include "trace/Solve.h"

#include <QList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <functional>
#include <numeric>

namespace experiment {

namespace {

std::vector<long long> Column(const std::vector<RowFigures>& figures,
                              long long RowFigures::*count) {
    std::vector<long long> values;
    values.reserve(figures.size());
    for (const RowFigures& row : figures)
        values.push_back(row.*count);
    return values;
}

// Row `index` of a line. The worst row is searched once and is every row of its line.
std::function<std::vector<std::int32_t>(int)> LineRows(trace::PivotRule rule, RowKind kind, int n,
                                                       std::uint64_t seed) {
    if (kind == RowKind::Worst)
        return [row = WorstRowOf(rule, n, static_cast<std::uint32_t>(seed))](int) { return row; };
    return [kind, n, seed](int index) { return MakeRow(kind, n, seed, index); };
}

} // namespace

RowFigures MeasureRow(const std::vector<std::int32_t>& row, trace::PivotRule rule,
                      std::uint32_t pivotSeed) {
    const trace::Solution solution =
        trace::Solve(row, rule, pivotSeed, trace::CallTree::Keep::CountsOnly);
    const trace::RunCounts& counts = solution.calls.Counts();
    return {counts.comparisons, counts.swaps, counts.calls, counts.deepest};
}

SeriesLine Summarise(trace::PivotRule rule, RowKind kind, int n,
                     const std::vector<RowFigures>& figures) {
    return {rule,
            kind,
            n,
            static_cast<int>(figures.size()),
            SpreadOf(Column(figures, &RowFigures::comparisons)),
            SpreadOf(Column(figures, &RowFigures::swaps)),
            SpreadOf(Column(figures, &RowFigures::calls)),
            SpreadOf(Column(figures, &RowFigures::depth))};
}

double SeriesWork(const SeriesPlan& plan) {
    double work = 0;
    for (const trace::PivotRule rule : plan.rules)
        for (const RowKind kind : plan.kinds)
            for (const int n : plan.sizes)
                work += RowWork(rule, kind, n) * plan.rowsPerSize;
    return work;
}

std::optional<SeriesLine> RunLine(trace::PivotRule rule, RowKind kind, int n, int rows,
                                  std::uint64_t seed, QThreadPool* pool, SeriesControl& control) {
    QList<int> indexes(rows);
    std::iota(indexes.begin(), indexes.end(), 0);
    const double work = RowWork(rule, kind, n);
    const auto rowOf = LineRows(rule, kind, n, seed);
    const auto measure = [rule, seed, work, &rowOf, &control](int index) {
        if (control.cancelled.load())
            return RowFigures{};
        const auto pivotSeed = static_cast<std::uint32_t>(RowSeed(seed, index) >> 32);
        const RowFigures figures = MeasureRow(rowOf(index), rule, pivotSeed);
        control.workDone.fetch_add(work);
        return figures;
    };
    // The results come back in the order of the indexes, whichever thread ran them.
    const QList<RowFigures> figures =
        QtConcurrent::blockingMapped<QList<RowFigures>>(pool, indexes, measure);
    if (control.cancelled.load())
        return std::nullopt;
    return Summarise(rule, kind, n, std::vector<RowFigures>(figures.begin(), figures.end()));
}

SeriesLine RunLine(trace::PivotRule rule, RowKind kind, int n, int rows, std::uint64_t seed,
                   QThreadPool* pool) {
    SeriesControl control;
    return *RunLine(rule, kind, n, rows, seed, pool, control);
}

void RunSeries(const SeriesPlan& plan, QThreadPool* pool, SeriesControl& control,
               const std::function<void(const SeriesLine&)>& finished) {
    for (const trace::PivotRule rule : plan.rules)
        for (const RowKind kind : plan.kinds)
            for (const int n : plan.sizes) {
                const auto line =
                    RunLine(rule, kind, n, plan.rowsPerSize, plan.seed, pool, control);
                if (!line)
                    return;
                finished(*line);
            }
}

std::vector<SeriesLine> RunSeries(const SeriesPlan& plan, QThreadPool* pool) {
    std::vector<SeriesLine> lines;
    SeriesControl control;
    RunSeries(plan, pool, control, [&lines](const SeriesLine& line) { lines.push_back(line); });
    return lines;
}

} // namespace experiment
