// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the search for the worst row: each rule that takes no random pivot at n = 15, for
// a few seeds, on one thread. Prints the seconds of each search (goal: under 5 s) and the
// comparisons and depth of the row it found.
//
//   worst_bench [SEEDS]    seeds 1 … SEEDS, 3 unless given
#include "experiment/WorstCase.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seeds = QCoreApplication::arguments().value(1, QStringLiteral("3")).toInt();
    std::printf("worst row at n = 15, one thread, seeds 1 to %d\n", seeds);
    for (const trace::PivotRuleNames& rule : trace::PivotRules()) {
        if (rule.rule == trace::PivotRule::Random)
            continue;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const experiment::WorstRow found =
                experiment::SearchWorst(rule.rule, 15, static_cast<std::uint32_t>(seed));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("  %-8s seed %d: %5.2f s, %d comparisons, depth %d\n", qPrintable(rule.key),
                        seed, seconds, found.counts.comparisons, found.counts.deepest);
        }
    }
    return 0;
}
