// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/CallTree.h"
#include "trace/Engine.h"
#include "trace/PivotRule.h"

#include <cstdint>
#include <vector>

namespace trace {

// A run that nobody watches: its calls (or only their counts) and the numbers it sorted.
struct Solution {
    CallTree calls;
    std::vector<std::int32_t> sorted;
    std::int32_t TauschZahl = 0;
};

// Runs the traced Quicksort over `numbers` to its end at once, with no window, no texts and no
// pauses: the same steps as a run on the screen.
Solution Solve(std::vector<std::int32_t> numbers, PivotRule rule, std::uint32_t seed,
               CallTree::Keep keep = CallTree::Keep::Calls);
// The same with `host` taking the run's branches (it must never hold the run).
Solution Solve(std::vector<std::int32_t> numbers, PivotRule rule, std::uint32_t seed, Host& host);

} // namespace trace
