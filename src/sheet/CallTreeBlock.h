// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/Pages.h"
#include "sheet/Worksheet.h"

namespace sheet {

// The solution's call tree as an indented list of the calls asked for, each call under its
// caller, and beside it, when the sheet asks for the whole run, the counts of the run:
// comparisons, swaps, calls and the deepest depth.
Block CallTreeBlock(const PageUnits& units, double width, const Worksheet& sheet);

} // namespace sheet
