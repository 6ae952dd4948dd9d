// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace experiment {

// How one count spread over the rows of a series.
struct Spread {
    long long min = 0;
    // The middle value; for an even number of rows the mean of the two middle values.
    double median = 0;
    double mean = 0;
    long long max = 0;

    bool operator==(const Spread&) const = default;
};

// The spread of `values`; all zero for none.
Spread SpreadOf(std::vector<long long> values);

} // namespace experiment
