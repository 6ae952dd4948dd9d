// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace series {

// A size as a person types it: digits, in groups of three after a blank or a point where it
// is long ("1 000", "10.000", "100000"); nothing unless it is a whole number from 1 to
// experiment::LargestSize.
std::optional<int> SizeOfText(const QString& text);

// Several sizes separated by commas or semicolons, empty items skipped; nothing when one of
// them is no size, and `wrong` names it.
std::optional<std::vector<int>> SizesOfText(const QString& text, QString& wrong);

} // namespace series
