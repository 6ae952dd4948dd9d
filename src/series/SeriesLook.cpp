// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesLook.h"

#include "ui/WindowPalette.h"

#include <array>
#include <cmath>

namespace series {

namespace {

// Turns a 0–1 sRGB channel into linear light, as WCAG's relative luminance defines it: a straight
// segment at the dark end and a power curve above it.
double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by the eye's sensitivity, giving 0 for black and 1 for white.
double Luminance(QColor colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

} // namespace

const LineLook& RuleLook(trace::PivotRule rule) {
    // In the order of the rules: Mitte, Erstes, Letztes, Median aus drei, Zufällig.
    static const std::array<LineLook, 5> looks{{
        {QColor(0x00, 0x4C, 0xA3), Qt::SolidLine, QScatterSeries::MarkerShapeCircle},
        {QColor(0xC0, 0x1C, 0x1C), Qt::DashLine, QScatterSeries::MarkerShapeRectangle},
        {QColor(0x1B, 0x6E, 0x20), Qt::DotLine, QScatterSeries::MarkerShapeTriangle},
        {QColor(0x7B, 0x2D, 0x8E), Qt::DashDotLine, QScatterSeries::MarkerShapeRotatedRectangle},
        {QColor(0x9A, 0x4A, 0x00), Qt::DashDotDotLine, QScatterSeries::MarkerShapeStar},
    }};
    // The rule's enum value is the index, so the table needs one entry per rule, kept in the
    // rules' order.
    return looks[static_cast<std::size_t>(rule)];
}

Qt::PenStyle ReferenceDashes(int curve) {
    static const std::array<Qt::PenStyle, 4> dashes{Qt::DotLine, Qt::DashLine, Qt::DashDotLine,
                                                    Qt::DashDotDotLine};
    // Curve numbers wrap round the four styles: curve 4 gets DotLine again, and curve 5 gets
    // DashLine.
    return dashes[static_cast<std::size_t>(curve) % dashes.size()];
}

QColor ReferenceColour(bool highContrast) {
    return highContrast ? QColor(Qt::black) : QColor(0x59, 0x59, 0x59);
}

QPalette SeriesPalette(bool highContrast) {
    if (highContrast)
        return ui::WindowPalette(Qt::white, Qt::black, QColor(0xFF, 0xFF, 0x00));
    return ui::WindowPalette(QColor(0xEF, 0xEF, 0xEF), QColor(0x00, 0x3A, 0x80));
}

double ContrastRatio(QColor one, QColor other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    // The 0.05 offsets bound the ratio: black against white gives 1.05 / 0.05 = 21, and a colour
    // against itself gives 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace series
