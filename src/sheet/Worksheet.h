// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/CallTree.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace sheet {

// What a worksheet shows: the task (numbers and listing) and, unless left out, its solution.
struct Worksheet {
    std::array<std::int32_t, 15> numbers{};
    // The listing's language and its rows 0 to 30, as the window shows them.
    QString language;
    QStringList listing;
    // The calls and counts of a run over the numbers.
    trace::CallTree calls;
    bool withSolution = true;
};

// A worksheet for `numbers`; its solution comes from a run of QuickSort nobody sees, with the
// pivots chosen by `rule` (and `seed` for "Zufällig").
Worksheet MakeWorksheet(const std::array<std::int32_t, 15>& numbers, const QString& language,
                        const QStringList& listing, bool withSolution = true,
                        trace::PivotRule rule = trace::PivotRule::Middle, std::uint32_t seed = 0);

} // namespace sheet
