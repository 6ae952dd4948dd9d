// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SheetNumbers.h"

#include "data/EnteredNumber.h"
#include "data/Shuffle.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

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

std::vector<std::int32_t> DrawNumbers(const SeededRow& row) {
    if (row.range)
        return DrawDifferent(row.count, *row.range, row.seed);
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(row.count));
    std::iota(numbers.begin(), numbers.end(), FirstDefaultNumber);
    Shuffle(numbers, row.seed);
    return numbers;
}

std::optional<NumberRange> RangeOfText(const QString& text) {
    static const QRegularExpression pattern(u"^ *([+-]?[0-9]+) *- *([+-]?[0-9]+) *$"_s);
    const auto match = pattern.match(text);
    const auto low = EnteredNumber(match.captured(1));
    const auto high = EnteredNumber(match.captured(2));
    if (!match.hasMatch() || !low || !high)
        return std::nullopt;
    return NumberRange{*low, *high};
}

} // namespace sheet
