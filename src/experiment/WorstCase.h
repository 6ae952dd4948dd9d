// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Statistics.h"
#include "trace/CallTree.h"
#include "trace/PivotRule.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace experiment {

// The sizes the search takes: a row of the main window at most.
constexpr int SmallestWorstSize = 2;
constexpr int LargestWorstSize = 15;

// The preset "Schlechtester Fall": in every call that partitions, the middle element is the
// largest or the smallest number of its range, so each partition leaves a part only one number
// shorter; the calls nest fifteen deep and the searches compare 144 times.
const std::vector<std::int32_t>& MiddleWorstPreset();

// The worst row found for a deterministic rule: distinct numbers 1001…1000+n, and its counts.
struct WorstRow {
    std::vector<std::int32_t> numbers;
    trace::RunCounts counts;
};

// Searches, for a rule other than "Zufällig" and 2 <= n <= 15, a row of n distinct numbers with
// as many comparisons as it can find; among rows with as many comparisons, the deeper calls
// win. The same seed gives the same row. `cancelled` is polled; once it says so, the best row
// found so far comes back. An n outside 2 … 15 is taken as the nearest size within; for
// "Zufällig" the row is only the worst for the pivots of seed 0 (SpreadOverSeeds tells more).
//
// The search has two stages, both running the engine itself (trace::Solve), never a copy of
// Quicksort:
//  1. An adversary in McIlroy's manner. Every number starts as "gas", greater than every frozen
//     number; when a call picks a gas number as its pivot, that number freezes to the next
//     smallest (or largest) value, so the pivot splits off as little as possible. The engine
//     compares plain numbers, not through a comparison one could decide lazily, so the row is
//     run again after each freeze: a newly frozen value lies between every earlier frozen one
//     and the gas, so every comparison made before it comes out as before. At most n runs give
//     a row; freezing low, high and alternately gives three, against the rule itself and
//     against "Mitte", "Erstes" and "Letztes" (good starts for "Median aus drei").
//  2. A seeded local search that starts from the worst of those rows (and the preset for
//     "Mitte", and sorted rows): it exchanges or moves numbers, keeps a change that does not
//     make the row cheaper, and starts again from the best row with a few random exchanges when
//     it is stuck. The adversary alone misses the extra passes that a partition with several
//     exchanges costs; the local search finds them. It ends after six fresh starts in a row
//     that found nothing worse, or after 25 000 runs.
// Both stop by counting runs, never by the clock, so the same seed gives the same row on any
// machine.
WorstRow SearchWorst(trace::PivotRule rule, int n, std::uint32_t seed,
                     const std::function<bool()>& cancelled = {});

// The row of the kind "schlechtester" for a rule that draws no pivot: the preset for "Mitte" at
// n = 15, else the search's row for this seed.
std::vector<std::int32_t> WorstRowOf(trace::PivotRule rule, int n, std::uint32_t seed);

// How the counts of one row spread over the pivots "Zufällig" draws.
struct SeedSpread {
    int seeds = 0;
    Spread comparisons;
    Spread swaps;
    Spread calls;
    Spread depth;

    bool operator==(const SeedSpread&) const = default;
};

// For "Zufällig": the spread of the counts of one row over `seeds` seeds, firstSeed,
// firstSeed + 1, … (min/median/mean/max, as the series' statistics give them).
SeedSpread SpreadOverSeeds(const std::vector<std::int32_t>& numbers, int seeds,
                           std::uint32_t firstSeed);

} // namespace experiment
