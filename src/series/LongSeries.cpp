// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/LongSeries.h"

#include "experiment/Cost.h"
#include "series/Captions.h"
#include "ui/MessageBox.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// The timed run: a few rows of this size take some milliseconds.
constexpr int TimingSize = 1000;
// Rows in the timed run; the time measured is divided over their work.
constexpr int TimingRows = 4;
// A series expected to take longer asks before it starts.
constexpr double LongSeconds = 20;

} // namespace

// Rules form the outer loop, so the first rule in plan order that has any quadratic kind wins,
// together with its first such kind.
std::optional<std::pair<trace::PivotRule, experiment::RowKind>>
FirstQuadratic(const experiment::SeriesPlan& plan) {
    for (const trace::PivotRule rule : plan.rules)
        for (const experiment::RowKind kind : plan.kinds)
            if (experiment::IsQuadratic(rule, kind))
                return std::pair{rule, kind};
    return std::nullopt;
}

// An empty string means no refusal: no quadratic pair, no sizes, or a largest size within
// LargestQuadraticSize. Only the first quadratic pair is named even when several exist.
QString QuadraticRefusal(const experiment::SeriesPlan& plan) {
    const auto quadratic = FirstQuadratic(plan);
    if (!quadratic || plan.sizes.empty())
        return {};
    const int largest = *std::max_element(plan.sizes.begin(), plan.sizes.end());
    if (largest <= experiment::LargestQuadraticSize)
        return {};
    return u"Die Pivot-Regel „%1“ braucht auf Zeilen der Art „%2“ quadratisch viele "
           u"Vergleiche; dafür ist n höchstens %3, nicht %4. Bitte kleinere Größen wählen."_s.arg(
               RuleCaption(quadratic->first), KindCaption(quadratic->second),
               GermanNumber(experiment::LargestQuadraticSize), GermanNumber(largest));
}

// Without a quadratic pair the estimate is 0, so MayStart lets the plan start without timing
// anything. Otherwise one real RunLine is timed and blocks until it ends; its seconds per unit of
// RowWork are multiplied by SeriesWork of the whole plan.
double EstimatedSeconds(const experiment::SeriesPlan& plan, QThreadPool* pool) {
    const auto quadratic = FirstQuadratic(plan);
    if (!quadratic)
        return 0;
    const auto [rule, kind] = *quadratic;
    QElapsedTimer clock;
    clock.start();
    experiment::RunLine(rule, kind, TimingSize, TimingRows, plan.seed, pool);
    // The time is clamped to at least 1 ns so that perWork never becomes 0; 8 ms measured gives
    // 0.008 s.
    const double seconds = std::max<qint64>(clock.nsecsElapsed(), 1) / 1e9;
    const double perWork = seconds / (experiment::RowWork(rule, kind, TimingSize) * TimingRows);
    return experiment::SeriesWork(plan) * perWork;
}

// Each unit covers values below 90 of itself, then the next unit takes over: 0.3 s gives "1
// Sekunden", 200 s gives "3 Minuten" (3.33 rounded), and from 48 hours on days are grouped, as in
// "1.500 Tage".
QString DurationText(double seconds) {
    if (seconds < 90)
        return u"%1 Sekunden"_s.arg(std::max(1, int(std::lround(seconds))));
    if (seconds < 90 * 60)
        return u"%1 Minuten"_s.arg(std::lround(seconds / 60));
    if (seconds < 48 * 3600)
        return u"%1 Stunden"_s.arg(std::lround(seconds / 3600));
    return u"%1 Tage"_s.arg(GermanNumber(std::round(seconds / 86400)));
}

// The estimate is above zero only when FirstQuadratic found a pair, so dereferencing it after the
// early return always has a value.
bool MayStart(const experiment::SeriesPlan& plan, QThreadPool* pool, const QString& title) {
    const double seconds = EstimatedSeconds(plan, pool);
    if (seconds <= LongSeconds)
        return true;
    const auto [rule, kind] = *FirstQuadratic(plan);
    return ui::Ask(u"Diese Reihe dauert auf diesem Rechner etwa %1: Die Pivot-Regel „%2“ braucht "
                   u"auf Zeilen der Art „%3“ etwa n²/2 Vergleiche. Trotzdem starten?"_s.arg(
                       DurationText(seconds), RuleCaption(rule), KindCaption(kind)),
                   title, u"Trotzdem starten"_s, u"Abbrechen"_s);
}

} // namespace series
