// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/Worksheet.h"

#include "sheet/SolutionRun.h"

namespace sheet {

Worksheet MakeWorksheet(const std::array<std::int32_t, 15>& numbers, const QString& language,
                        const QStringList& listing, bool withSolution) {
    return {numbers, language, listing, SolveUnseen(numbers), withSolution};
}

} // namespace sheet
