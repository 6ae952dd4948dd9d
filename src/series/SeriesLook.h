// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/PivotRule.h"

#include <QColor>
#include <QPalette>
#include <QtCharts/QScatterSeries>

namespace series {

// How one line of the chart is drawn: a colour with at least 3:1 contrast against the white
// plot, and a dash pattern and a point mark of its own, so the lines differ without colour.
struct LineLook {
    QColor colour;
    Qt::PenStyle dashes;
    QScatterSeries::MarkerShape mark;
};

// The look of each rule's measured line, one per rule.
const LineLook& RuleLook(trace::PivotRule rule);
// The reference curves: dark grey, thin, each with its own dashes, no marks.
Qt::PenStyle ReferenceDashes(int curve);
QColor ReferenceColour(bool highContrast);

// The window's palette, designed or in high contrast (black on white, no grey).
QPalette SeriesPalette(bool highContrast);

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(QColor one, QColor other);

} // namespace series
