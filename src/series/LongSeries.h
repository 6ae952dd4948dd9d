// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QString>
#include <optional>

class QThreadPool;

namespace series {

// A series whose rule and kind cost about n²/2 comparisons is refused above this size, as on
// the command line: a single row would run for hours.
QString QuadraticRefusal(const experiment::SeriesPlan& plan);

// The first rule × kind of the plan that is quadratic; nothing if none is.
std::optional<std::pair<trace::PivotRule, experiment::RowKind>>
FirstQuadratic(const experiment::SeriesPlan& plan);

// How many seconds the plan will take on this pool, from a quick timing of its first
// quadratic rule × kind on a few rows of a small size, scaled by the plan's work.
double EstimatedSeconds(const experiment::SeriesPlan& plan, QThreadPool* pool);

// "etwa 3 Minuten": a duration in German words, rounded to what matters.
QString DurationText(double seconds);

// A series with a quadratic rule × kind that would take longer than a few seconds asks first;
// true when it may start.
bool MayStart(const experiment::SeriesPlan& plan, QThreadPool* pool, const QString& title);

} // namespace series
