// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The whole number a text in an edit box stands for, or nothing when it is none.
// A number is an optional sign and ASCII digits (leading zeros allowed), with white
// space (blanks, tabs, a line end) around it, within the 32-bit range. Decimal marks,
// group separators and exponents are refused: the row holds whole numbers, "1,5" would
// be rounded and "1.00" read by locale (100 in German), so the box would show another
// number than the one stored.
std::optional<std::int32_t> EnteredNumber(const QString& text);
