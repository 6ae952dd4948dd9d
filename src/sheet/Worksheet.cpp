// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/Worksheet.h"

#include "trace/Solve.h"

namespace sheet {

Worksheet MakeWorksheet(const std::array<std::int32_t, 15>& numbers, const QString& language,
                        const QStringList& listing, bool withSolution, trace::PivotRule rule,
                        std::uint32_t seed) {
    trace::Solution solution =
        trace::Solve({numbers.begin(), numbers.end()}, rule, seed, trace::CallTree::Keep::Calls);
    return {numbers, language, listing, std::move(solution.calls), withSolution};
}

} // namespace sheet
