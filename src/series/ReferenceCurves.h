// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

namespace series {

// A curve the measured comparisons are held against.
struct ReferenceCurve {
    // The legend's name: "n·log₂n".
    QString name;
    // Its value at n.
    double (*at)(double n);
};

double NLog2N(double n);
// The mean of Quicksort on random rows, about 1,39·n·log₂n (2·n·ln n).
double QuicksortMean(double n);
// Every pair compared once: n(n−1)/2.
double EveryPair(double n);
// log₂(n!), the fewest comparisons any comparison sort needs for the worst of n! orders;
// exact through lgamma, also where n! is far beyond a double.
double Log2Factorial(double n);

// The four curves in the order of the legend.
const std::array<ReferenceCurve, 4>& ReferenceCurves();

} // namespace series
