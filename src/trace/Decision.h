// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace trace {

// The places of a run where the listing decides something a learner can predict: how deep
// the calls will nest (before the first call), which place becomes the pivot (before row 4),
// where "unten" stops (row 8) and where "oben" stops (row 11), whether row 15 exchanges two
// values (row 14), and which ranges the two recursive calls take (before row 19).
enum class Decision { Depth, Pivot, UntenStop, ObenStop, Swap, Ranges };

} // namespace trace
