// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/Cost.h"

#include <algorithm>
#include <cmath>

namespace experiment {

bool IsQuadratic(trace::PivotRule rule, RowKind kind) {
    using trace::PivotRule;
    if (kind == RowKind::Worst)
        return rule != PivotRule::Random;
    const bool sorted = kind == RowKind::Ascending || kind == RowKind::Descending;
    switch (rule) {
    case PivotRule::First:
    case PivotRule::Last:
        return sorted;
    case PivotRule::Middle:
        return kind == RowKind::OrganPipe;
    case PivotRule::MedianOfThree:
    case PivotRule::Random:
        break;
    }
    return false;
}

double RowWork(trace::PivotRule rule, RowKind kind, int n) {
    const double size = n;
    if (IsQuadratic(rule, kind))
        return size * (size - 1) / 2;
    return size * std::log2(std::max(size, 2.0));
}

} // namespace experiment
