// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/RowKind.h"
#include "trace/PivotRule.h"

#include <QString>
#include <cstdint>

namespace series {

// A kind of rows as the window names it: "zufällig", "aufsteigend", … "Orgelpfeife".
QString KindCaption(experiment::RowKind kind);

// A rule as the window names it: "Mitte", "Erstes Element", … "Zufällig".
QString RuleCaption(trace::PivotRule rule);

// A number in German: points between groups of three, a decimal comma, `decimals` places.
QString GermanNumber(double value, int decimals = 0);

// What a series was made of, for titles of files and pages: "Saat 7, 1.000 Zeilen je Größe".
QString PlanText(std::uint64_t seed, int rowsPerSize);

} // namespace series
