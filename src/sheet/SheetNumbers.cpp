// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SheetNumbers.h"

#include "data/Shuffle.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sheet {

namespace {

constexpr std::int32_t FirstDefaultNumber = 1001;

std::vector<std::int32_t> DrawDifferent(int count, const NumberRange& range, std::uint64_t seed) {
    UniformRandom random(seed);
    std::vector<std::int32_t> numbers;
    while (static_cast<int>(numbers.size()) < count) {
        const auto offset = static_cast<std::int64_t>(
            std::floor(random.Next() * static_cast<double>(range.Size())));
        const auto number = static_cast<std::int32_t>(range.low + offset);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace

std::vector<std::int32_t> DrawNumbers(int count, const std::optional<NumberRange>& range,
                                      std::uint64_t seed) {
    if (range)
        return DrawDifferent(count, *range, seed);
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), FirstDefaultNumber);
    Shuffle(numbers, seed);
    return numbers;
}

} // namespace sheet
