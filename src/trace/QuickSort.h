// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Engine.h"

#include <cstdint>

namespace trace {

// Sorts Daten(min..max) with Quicksort, the pivot chosen by the run's rule, and acts out
// listing rows 1 to 22 line by line. art tells how the call came about (0 top call, 1 lower
// part, 2 upper part); e1 and e2 count the levels of lower and upper calls for the messages.
Task QuickSort(Engine& e, std::int32_t min, std::int32_t max, std::int32_t art, std::int32_t e1,
               std::int32_t e2);

// The place of the pivot in min..max (min < max) by the run's rule.
std::int32_t PivotPlace(Engine& e, std::int32_t min, std::int32_t max);

} // namespace trace
