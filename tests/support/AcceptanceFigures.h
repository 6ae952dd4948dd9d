// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/Expected.h"
#include "support/PlainQuicksort.h"

#include <array>
#include <numeric>

// The figures teachers find in the help, for the presets and two sorted rows of fifteen numbers:
// comparisons / swaps / calls / deepest depth for "Mitte", "Erstes", "Letztes" and "Median aus
// drei".
namespace acceptance {

inline const std::array<trace::PivotRule, 4> Rules{trace::PivotRule::Middle,
                                                   trace::PivotRule::First, trace::PivotRule::Last,
                                                   trace::PivotRule::MedianOfThree};

struct Figures {
    const char* name;
    plain::Row row;
    std::array<plain::Counts, 4> counts;
};

inline plain::Row RowOf(const Numbers& numbers) {
    return plain::Row(numbers.begin(), numbers.end());
}

inline plain::Row Rotated() {
    plain::Row row(14);
    std::iota(row.begin(), row.end(), 1002);
    row.push_back(1001);
    return row;
}

inline const std::array<Figures, 5>& Table() {
    static const std::array<Figures, 5> table{{
        {"favourable",
         RowOf(Favourable),
         {{{48, 7, 15, 4}, {140, 7, 29, 15}, {140, 7, 29, 15}, {48, 7, 15, 4}}}},
        {"ascending",
         RowOf(Ascending),
         {{{48, 0, 15, 4}, {133, 0, 29, 15}, {133, 0, 29, 15}, {48, 0, 15, 4}}}},
        {"unfavourable",
         RowOf(Unfavourable),
         {{{82, 13, 29, 7}, {102, 13, 29, 10}, {142, 13, 29, 15}, {97, 13, 29, 8}}}},
        {"worst case",
         RowOf(WorstCase),
         {{{144, 13, 29, 15}, {81, 19, 29, 8}, {97, 15, 29, 9}, {87, 15, 27, 7}}}},
        {"rotated",
         Rotated(),
         {{{71, 14, 29, 5}, {145, 14, 29, 15}, {145, 14, 29, 15}, {145, 14, 29, 15}}}},
    }};
    return table;
}

} // namespace acceptance
