// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/QuickSort.h"

#include "trace/RunState.h"

#include <algorithm>

namespace trace {

namespace {

// The median of the first, middle and last value of the range; among equal values the middle
// place wins, then the first.
std::int32_t MedianOfThree(const std::vector<std::int32_t>& Daten, std::int32_t min,
                           std::int32_t max) {
    const std::int32_t middle = (min + max) / 2;
    std::array<std::int32_t, 3> values{Daten[static_cast<std::size_t>(min)],
                                       Daten[static_cast<std::size_t>(middle)],
                                       Daten[static_cast<std::size_t>(max)]};
    std::sort(values.begin(), values.end());
    const std::int32_t median = values[1];
    if (Daten[static_cast<std::size_t>(middle)] == median)
        return middle;
    if (Daten[static_cast<std::size_t>(min)] == median)
        return min;
    return max;
}

// Every place of min..max alike likely: draws beyond the last whole multiple of the range's
// length are drawn again, so no place is favoured.
std::int32_t UniformPlace(std::mt19937& random, std::int32_t min, std::int32_t max) {
    const std::uint64_t length = static_cast<std::uint64_t>(max - min) + 1;
    const std::uint64_t draws = std::uint64_t(std::mt19937::max()) + 1;
    const std::uint64_t limit = draws - draws % length;
    std::uint64_t draw = random();
    while (draw >= limit)
        draw = random();
    return min + static_cast<std::int32_t>(draw % length);
}

} // namespace

std::int32_t PivotPlace(Engine& e, std::int32_t min, std::int32_t max) {
    switch (e.rule) {
    case PivotRule::First:
        return min;
    case PivotRule::Last:
        return max;
    case PivotRule::MedianOfThree:
        return MedianOfThree(e.stage().Daten, min, max);
    case PivotRule::Random:
        return UniformPlace(e.random, min, max);
    case PivotRule::Middle:
        break;
    }
    return (min + max) / 2;
}

} // namespace trace
