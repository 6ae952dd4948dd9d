// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/ReferenceCurves.h"

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace series {

// At n = 1 this is 0, so on logarithmic axes the chart drops that point.
double NLog2N(double n) {
    return n * std::log2(n);
}

double QuicksortMean(double n) {
    return 1.39 * NLog2N(n);
}

double EveryPair(double n) {
    return n * (n - 1) / 2;
}

// lgamma(n+1) is ln(n!), and dividing by ln 2 turns it into log₂: n = 4 gives ln 24 / ln 2 ≈ 4.58.
double Log2Factorial(double n) {
    return std::lgamma(n + 1) / std::numbers::ln2;
}

// The array is built once on first call; every caller gets the same curves, each with a plain
// function pointer.
const std::array<ReferenceCurve, 4>& ReferenceCurves() {
    static const std::array<ReferenceCurve, 4> curves{{
        {u"n·log₂n"_s, NLog2N},
        {u"1,39·n·log₂n"_s, QuicksortMean},
        {u"n(n−1)/2"_s, EveryPair},
        {u"log₂(n!)"_s, Log2Factorial},
    }};
    return curves;
}

} // namespace series
