// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/Choice.h"

namespace trace {

namespace {

bool Inside(const Choice& c, std::int32_t place) {
    return c.min <= place && place <= c.max;
}

} // namespace

bool Possible(const Choice& c, std::int32_t outcome) {
    switch (c.branch) {
    case Branch::Pivot:
        return Inside(c, outcome);
    case Branch::Unten:
        return outcome == 0 || c.unten + 1 <= c.max;
    case Branch::Oben:
        return outcome == 0 || c.oben - 1 >= c.min;
    case Branch::Swap:
        return outcome == 0 || (Inside(c, c.unten) && Inside(c, c.oben) && c.unten != c.oben);
    case Branch::PassEnd:
        break;
    }
    // Another pass reads the values at both pointers; the last ends only once they crossed.
    return outcome == 0 ? c.unten > c.oben : c.unten <= c.max && c.oben >= c.min;
}

} // namespace trace
