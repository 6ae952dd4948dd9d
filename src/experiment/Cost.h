// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/RowKind.h"
#include "trace/PivotRule.h"

namespace experiment {

// Above this size a quadratic line is refused: it would run for hours.
constexpr int LargestQuadraticSize = 10000;

// Whether the rule on rows of this kind costs about n²/2 comparisons (n²/4 for "Mitte" on an
// organ pipe): the pivot is the smallest or largest value of nearly every call, so every call
// splits off a single number. That holds for "Erstes" and "Letztes" on sorted rows either way
// round and for "Mitte" on "Orgelpfeife", whose middle is its largest value. Equal values stop
// both searches, so "gleich" splits in halves like every other combination. The worst row of
// a rule that draws no pivot is quadratic by its making.
bool IsQuadratic(trace::PivotRule rule, RowKind kind);

// About how many comparisons one row of n numbers costs the rule: n(n-1)/2 where it is
// quadratic, else n·log₂n. Progress and time estimates weigh the rows of a series by it.
double RowWork(trace::PivotRule rule, RowKind kind, int n);

} // namespace experiment
