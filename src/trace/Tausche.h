// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Engine.h"

#include <cstdint>

namespace trace {

// Exchanges Daten(erstes) and Daten(letztes) and acts out listing rows 24 to 29: the second
// cell rises, the two pass each other, and both land on their new places. A run that is not
// shown only exchanges and counts.
Task Tausche(Engine& e, std::int32_t erstes, std::int32_t letztes);

} // namespace trace
