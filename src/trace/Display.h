// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace trace {

// The cells of a finished run: light orange.
constexpr std::int32_t Finished = 0x0080C0FF;

// Texts of the past ("Alte Werte abblenden"): a grey that keeps 4.5 : 1 on white.
constexpr std::int32_t PastGrey = 0x006E6E6E;

} // namespace trace
