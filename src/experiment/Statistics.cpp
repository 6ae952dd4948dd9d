// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/Statistics.h"

#include <algorithm>
#include <numeric>

namespace experiment {

Spread SpreadOf(std::vector<long long> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t count = values.size();
    const std::size_t middle = count / 2;
    const double median = count % 2 == 1
                              ? static_cast<double>(values[middle])
                              : (static_cast<double>(values[middle - 1]) + values[middle]) / 2.0;
    // Summed as whole numbers: exact for every series the program allows.
    const long long sum = std::accumulate(values.begin(), values.end(), 0LL);
    return {values.front(), median, static_cast<double>(sum) / static_cast<double>(count),
            values.back()};
}

} // namespace experiment
