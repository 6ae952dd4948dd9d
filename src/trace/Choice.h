// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace trace {

// The places where the listing branches and a learner can take the branch instead of the run:
// the pivot's place (row 4), each test of row 8 ("unten" goes on to row 9 or stays, row 10),
// each test of row 11 (row 12 or 13), the exchange of row 15, and the end of a pass (row 17:
// back to row 7 or on to row 18).
enum class Branch { Pivot, Unten, Oben, Swap, PassEnd };

// One branch as the run comes to it, before any marking shows which way it goes.
struct Choice {
    Branch branch = Branch::Pivot;
    // The run's own outcome: the pivot's place, else 1 for "on" (the pointer goes on, the
    // values are exchanged, another pass follows) and 0 for "no".
    std::int32_t own = 0;
    // The outcome the run goes on with; it starts as the run's own.
    std::int32_t taken = 0;
    // Where the call stands: its range, the pivot's value (once chosen) and both pointers.
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t pivot = 0;
    std::int32_t unten = 0;
    std::int32_t oben = 0;
};

// Whether the run can go on with `outcome` at all: the pivot and both pointers stay inside the
// range, and a pass ends only once the pointers have crossed.
bool Possible(const Choice& choice, std::int32_t outcome);

} // namespace trace
