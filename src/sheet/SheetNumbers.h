// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/RowSize.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace sheet {

// The whole numbers from `low` to `high`, both included.
struct NumberRange {
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int64_t Size() const { return std::int64_t{high} - low + 1; }
};

// A row drawn from a seed: how many numbers, from which range.
struct SeededRow {
    int count = MostNumbers;
    std::optional<NumberRange> range;
    std::uint64_t seed = 0;
};

// The numbers of a sheet drawn from the row's seed. Without a range they are 1001 to
// 1000 + count, shuffled as "&Neu erzeugen" shuffles the row; with one, `count` different
// numbers of the range in the order they were drawn. Different numbers keep every step of a
// partition unambiguous for a pupil, so the range must hold at least `count` numbers.
std::vector<std::int32_t> DrawNumbers(const SeededRow& row);

// "1-99" or "-20-20": the range written as two whole numbers with a dash between them, as
// written (the first may be the larger); nothing for anything else.
std::optional<NumberRange> RangeOfText(const QString& text);

} // namespace sheet
