// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/Worksheet.h"

#include "trace/Solve.h"

#include <algorithm>

namespace sheet {

int Worksheet::CallsAsked() const {
    const auto all = static_cast<int>(calls.Nodes().size());
    switch (extent.kind) {
    case Extent::Kind::FirstPartition:
        return std::min(all, 1);
    case Extent::Kind::FirstCalls:
        return std::clamp(extent.calls, std::min(all, 1), all);
    case Extent::Kind::WholeRun:
        break;
    }
    return all;
}

bool Worksheet::WholeRun() const {
    return CallsAsked() == static_cast<int>(calls.Nodes().size()) &&
           extent.kind != Extent::Kind::FirstPartition;
}

Worksheet MakeWorksheet(std::span<const std::int32_t> numbers, const QString& language,
                        const QStringList& listing, bool withSolution, trace::PivotRule rule,
                        std::uint32_t seed) {
    std::vector<std::int32_t> row(numbers.begin(), numbers.end());
    trace::Solution solution = trace::Solve(row, rule, seed, trace::CallTree::Keep::Calls);
    Worksheet sheet;
    sheet.numbers = std::move(row);
    sheet.language = language;
    sheet.listing = listing;
    sheet.calls = std::move(solution.calls);
    sheet.withSolution = withSolution;
    return sheet;
}

Worksheet MakeSeededWorksheet(const SeededRow& row, const QString& language,
                              const QStringList& listing, bool withSolution,
                              trace::PivotRule rule) {
    const std::uint32_t pivotSeed = rule == trace::PivotRule::Random
                                        ? static_cast<std::uint32_t>(row.seed ^ (row.seed >> 32))
                                        : 0;
    Worksheet sheet =
        MakeWorksheet(DrawNumbers(row), language, listing, withSolution, rule, pivotSeed);
    sheet.seed = row.seed;
    return sheet;
}

} // namespace sheet
