// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a series of experiments: every rule on every kind of rows at the sizes given on the
// command line (15, 100 and 1000 by default), 100 rows each, once on one thread and once on
// all the machine's cores. Prints wall and CPU time of each and the speed-up (one thread's wall
// time / all threads' wall time), and checks that both give the same table.
//
//   series_bench [SIZES [ROWS]]    for example: series_bench 15,100,1000,10000 100
#include "experiment/Series.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

struct Measured {
    std::vector<experiment::SeriesLine> lines;
    double wall = 0;
    double cpu = 0;
};

Measured Run(const experiment::SeriesPlan& plan, int threads) {
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    const auto wall = Clock::now();
    const double cpu = CpuSeconds();
    Measured measured{experiment::RunSeries(plan, &pool)};
    measured.wall = std::chrono::duration<double>(Clock::now() - wall).count();
    measured.cpu = CpuSeconds() - cpu;
    return measured;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    experiment::SeriesPlan plan;
    for (const trace::PivotRuleNames& rule : trace::PivotRules())
        plan.rules.push_back(rule.rule);
    for (const experiment::RowKindNames& kind : experiment::RowKinds())
        plan.kinds.push_back(kind.kind);
    for (const QString& size : arguments.value(1, QStringLiteral("15,100,1000")).split(u','))
        plan.sizes.push_back(size.toInt());
    plan.rowsPerSize = arguments.value(2, QStringLiteral("100")).toInt();
    plan.seed = 20261213;

    const int cores = QThread::idealThreadCount();
    std::printf("series: %zu rules x %zu kinds x n = %s x %d rows\n", plan.rules.size(),
                plan.kinds.size(), qPrintable(arguments.value(1, QStringLiteral("15,100,1000"))),
                plan.rowsPerSize);
    const Measured one = Run(plan, 1);
    std::printf("  1 thread:   %7.2f s wall, %7.2f s CPU\n", one.wall, one.cpu);
    const Measured all = Run(plan, cores);
    std::printf("  %d threads: %7.2f s wall, %7.2f s CPU\n", cores, all.wall, all.cpu);
    std::printf("  speed-up (wall, 1 thread / %d threads): %.2f\n", cores, one.wall / all.wall);
    if (one.lines != all.lines) {
        std::fprintf(stderr, "the tables of 1 and %d threads differ\n", cores);
        return 1;
    }
    return 0;
}
