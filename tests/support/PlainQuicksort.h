// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/PivotRule.h"

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// Hoare's Quicksort as the listing has it, written once more for the tests, on a plain vector:
// the reference the engine must match.
namespace plain {

using Row = std::vector<std::int32_t>;

// What one sort cost: comparisons / swaps / calls / deepest depth (the first call is 1).
struct Counts {
    int comparisons = 0;
    int swaps = 0;
    int calls = 0;
    int deepest = 0;
    bool operator==(const Counts&) const = default;
};

inline char* toString(const Counts& c) {
    return QTest::toString(QStringLiteral("%1 / %2 / %3 / %4")
                               .arg(c.comparisons)
                               .arg(c.swaps)
                               .arg(c.calls)
                               .arg(c.deepest));
}

// A comparison is one test of a search loop's condition; equal values are not swapped.
class PlainQuicksort {
public:
    PlainQuicksort(trace::PivotRule rule, std::uint32_t seed) : rule_(rule), random_(seed) {}

    Counts Sort(Row& row) {
        Sort(row, 0, static_cast<int>(row.size()) - 1, 1);
        return counts_;
    }

private:
    // Median of the first, middle and last value; ties: the middle place, then the first.
    static int MedianPlace(const Row& d, int min, int max) {
        const int mid = (min + max) / 2;
        const auto below = [&](int place) {
            int smaller = 0, larger = 0;
            for (int other : {min, mid, max}) {
                smaller += d[other] < d[place];
                larger += d[other] > d[place];
            }
            return smaller <= 1 && larger <= 1;
        };
        for (int place : {mid, min, max})
            if (below(place))
                return place;
        return mid;
    }

    int Place(const Row& d, int min, int max) {
        switch (rule_) {
        case trace::PivotRule::First:
            return min;
        case trace::PivotRule::Last:
            return max;
        case trace::PivotRule::MedianOfThree:
            return MedianPlace(d, min, max);
        case trace::PivotRule::Random: {
            // Rejection on the generator's 2^32 outcomes, as the program promises its seeds.
            const std::uint64_t n = std::uint64_t(max - min) + 1;
            const std::uint64_t limit = (std::uint64_t(1) << 32) / n * n;
            std::uint64_t draw;
            do
                draw = random_();
            while (draw >= limit);
            return min + int(draw % n);
        }
        case trace::PivotRule::Middle:
            break;
        }
        return (min + max) / 2;
    }

    void Sort(Row& d, int min, int max, int depth) {
        counts_.calls += 1;
        counts_.deepest = std::max(counts_.deepest, depth);
        if (min >= max)
            return;
        const std::int32_t pivot = d[Place(d, min, max)];
        int unten = min, oben = max;
        while (unten <= oben) {
            while (++counts_.comparisons, d[unten] < pivot)
                ++unten;
            while (++counts_.comparisons, d[oben] > pivot)
                --oben;
            if (unten <= oben) {
                if (d[unten] != d[oben]) {
                    std::swap(d[unten], d[oben]);
                    ++counts_.swaps;
                }
                ++unten;
                --oben;
            }
        }
        Sort(d, min, oben, depth + 1);
        Sort(d, unten, max, depth + 1);
    }

    trace::PivotRule rule_;
    std::mt19937 random_;
    Counts counts_;
};

} // namespace plain
