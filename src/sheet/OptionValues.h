// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace sheet {

// A value of the command line in German quotation marks, as its messages name it: „7“.
QString Quoted(const QString& text);

// A whole number from `low` to `high`, digits only.
std::optional<int> WholeNumberFromTo(const QString& text, int low, int high);

} // namespace sheet
