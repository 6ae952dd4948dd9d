// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/RowKind.h"

#include <algorithm>
#include <numeric>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace experiment {

namespace {

// Values of a row of "wenige": this many distinct ones at most.
constexpr std::uint32_t FewDistinctValues = 5;

// A whole number from 0 to bound - 1, drawn the same way with every standard library.
std::uint32_t Below(std::mt19937_64& random, std::uint32_t bound) {
    const std::uint64_t limit = (std::uint64_t(1) << 32) / bound * bound;
    std::uint64_t draw;
    do
        draw = random() >> 32;
    while (draw >= limit);
    return static_cast<std::uint32_t>(draw % bound);
}

std::vector<std::int32_t> Shuffled(std::vector<std::int32_t> row, std::mt19937_64& random) {
    for (std::size_t k = row.size(); k > 1; --k)
        std::swap(row[k - 1], row[Below(random, static_cast<std::uint32_t>(k))]);
    return row;
}

} // namespace

const std::array<RowKindNames, 7>& RowKinds() {
    static const std::array<RowKindNames, 7> kinds{{
        {RowKind::Random, u"zufall"_s},
        {RowKind::Ascending, u"aufsteigend"_s},
        {RowKind::Descending, u"absteigend"_s},
        {RowKind::AllEqual, u"gleich"_s},
        {RowKind::FewValues, u"wenige"_s},
        {RowKind::OrganPipe, u"orgelpfeife"_s},
        {RowKind::Worst, u"schlechtester"_s},
    }};
    return kinds;
}

const RowKindNames& NamesOf(RowKind kind) {
    return RowKinds()[static_cast<std::size_t>(kind)];
}

std::optional<RowKind> RowKindOfKey(const QString& key) {
    for (const RowKindNames& names : RowKinds())
        if (names.key == key)
            return names.kind;
    return std::nullopt;
}

std::uint64_t RowSeed(std::uint64_t seed, int index) {
    // SplitMix64: neighbouring indexes give unrelated seeds.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(index) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<std::int32_t> MakeRow(RowKind kind, int n, std::uint64_t seed, int index) {
    std::vector<std::int32_t> row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), 1);
    std::mt19937_64 random(RowSeed(seed, index));
    switch (kind) {
    case RowKind::Random:
        return Shuffled(std::move(row), random);
    case RowKind::Ascending:
    case RowKind::Worst:
        return row;
    case RowKind::Descending:
        std::reverse(row.begin(), row.end());
        return row;
    case RowKind::AllEqual:
        std::fill(row.begin(), row.end(), 1);
        return row;
    case RowKind::FewValues:
        for (std::int32_t& value : row)
            value = static_cast<std::int32_t>(Below(random, FewDistinctValues)) + 1;
        return row;
    case RowKind::OrganPipe:
        for (int k = 0; k < n; ++k)
            row[static_cast<std::size_t>(k)] = std::min(k, n - 1 - k) + 1;
        return row;
    }
    return row;
}

} // namespace experiment
