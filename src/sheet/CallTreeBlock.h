// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/Pages.h"
#include "trace/CallTree.h"

namespace sheet {

// The solution's call tree as an indented list, each call under its caller, and beside it the
// counts of the run: comparisons, swaps, calls and the deepest depth.
Block CallTreeBlock(const PageUnits& units, double width, const trace::CallTree& calls);

} // namespace sheet
