// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace experiment {

// What the rows of a series look like.
enum class RowKind { Random, Ascending, Descending, AllEqual, FewValues, OrganPipe, Worst };

struct RowKindNames {
    RowKind kind;
    // The value of the command line's --art and the column "Art" of the table.
    QString key;
};

// Every kind, in the order the program lists them.
const std::array<RowKindNames, 7>& RowKinds();
const RowKindNames& NamesOf(RowKind kind);
// The kind with this key; nothing for an unknown key.
std::optional<RowKind> RowKindOfKey(const QString& key);

// Row `index` of `n` numbers of this kind. The same (kind, n, seed, index) always gives the same
// row, on every machine and in every thread:
//   Random      1 … n in an order drawn from the seed (distinct numbers);
//   Ascending   1 … n;  Descending  n … 1;  AllEqual  n times 1;
//   FewValues   numbers drawn from 1 … 5;
//   OrganPipe   rising to the middle and falling again: 1 2 3 … 3 2 1;
//   Worst       depends on the rule and is made by WorstRowOf (experiment/WorstCase.h); here
//               1 … n.
std::vector<std::int32_t> MakeRow(RowKind kind, int n, std::uint64_t seed, int index);

// The seed of row `index`'s own generator, and of its pivot when the rule draws one.
std::uint64_t RowSeed(std::uint64_t seed, int index);

} // namespace experiment
