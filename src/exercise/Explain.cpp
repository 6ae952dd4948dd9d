// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/Explain.h"

using namespace Qt::Literals::StringLiterals;
using trace::Branch;

namespace exercise {

namespace {

// The place is zero-based and indexes Daten directly with operator[], so the caller must pass a
// place that lies inside Daten.
std::int32_t ValueAt(const Situation& at, std::int32_t place) {
    return at.Daten[static_cast<std::size_t>(place)];
}

// Turns the zero-based place into the one-based place the learner sees: place 3 gives "Platz 4".
QString Place(std::int32_t place) {
    return u"Platz %1"_s.arg(place + 1);
}

// "‚unten' steht rechts von ‚oben'": the pointers show their places.
QString Pointers(const QString& relation) {
    return u"‚unten' steht %1 ‚oben'"_s.arg(relation);
}

// c.own is the run's own outcome, which at a pivot branch is the chosen place. The text names the
// rule that led to that place.
QString WhyPivot(const Situation& at) {
    const trace::Choice& c = at.choice;
    const QString chosen = Place(c.own);
    switch (at.rule) {
    case trace::PivotRule::First:
        return u"Pivot ist das erste Element des Bereichs: %1."_s.arg(chosen);
    case trace::PivotRule::Last:
        return u"Pivot ist das letzte Element des Bereichs: %1."_s.arg(chosen);
    case trace::PivotRule::MedianOfThree: {
        // The values of the first, middle and last place, in that order.
        const std::int32_t middle = (c.min + c.max) / 2;
        return u"Pivot ist der Median aus %1, %2 und %3: %4."_s.arg(
            QString::number(ValueAt(at, c.min)), QString::number(ValueAt(at, middle)),
            QString::number(ValueAt(at, c.max)), chosen);
    }
    // The seed is named because this pivot cannot be foreseen and is never asked.
    case trace::PivotRule::Random:
        return u"Pivot wird zufällig gezogen (Startwert %1): %2."_s.arg(at.seed).arg(chosen);
    // Middle falls through to the return below, as does any value outside the listed rules. For
    // example, min 0 and max 5 give "Mitte von Platz 1 bis 6".
    case trace::PivotRule::Middle:
        break;
    }
    return u"Pivot ist die Mitte von Platz %1 bis %2: %3."_s.arg(c.min + 1).arg(c.max + 1).arg(
        chosen);
}

// One text serves both pointers; the caller passes the pointer name, the comparison word and the
// pointer's place. Any nonzero own outcome means the pointer moves. For example, own 1, value 1003
// and pivot 1008 read "‚unten' muss weiter: 1003 ist kleiner als das Pivot 1008."
QString WhySearch(const Situation& at, const QString& pointer, const QString& comparison,
                  std::int32_t place) {
    const trace::Choice& c = at.choice;
    const QString value = QString::number(ValueAt(at, place));
    const QString pivot = QString::number(c.pivot);
    if (c.own != 0)
        return u"‚%1' muss weiter: %2 ist %3 als das Pivot %4."_s.arg(pointer, value, comparison,
                                                                      pivot);
    return u"‚%1' bleibt: %2 ist nicht %3 als das Pivot %4."_s.arg(pointer, value, comparison,
                                                                   pivot);
}

QString WhySwap(const Situation& at) {
    const trace::Choice& c = at.choice;
    // Crossed pointers are tested first, then pointers that meet, so the values below are read
    // only while unten stands left of oben.
    if (c.unten > c.oben)
        return u"Nicht tauschen: "_s + Pointers(u"schon rechts von"_s) + u"."_s;
    if (c.unten == c.oben)
        return u"Nicht tauschen: ‚unten' und ‚oben' stehen auf %1."_s.arg(Place(c.unten));
    const QString lower = QString::number(ValueAt(at, c.unten));
    const QString upper = QString::number(ValueAt(at, c.oben));
    // With unten left of oben, an own outcome of 0 is explained as two equal numbers. Any other
    // outcome is a swap of the two values shown.
    if (c.own == 0)
        return u"Nicht tauschen: beide Zahlen sind gleich (%1)."_s.arg(lower);
    return u"Tauschen: "_s + Pointers(u"links von"_s) + u", und %1 ≠ %2."_s.arg(lower, upper);
}

QString WhyPassEnd(const trace::Choice& c) {
    // A nonzero own outcome means another pass follows.
    if (c.own != 0)
        return u"Weiter aufteilen: "_s + Pointers(u"nicht rechts von"_s) + u"."_s;
    return u"Aufteilen fertig: "_s + Pointers(u"rechts von"_s) + u"."_s;
}

} // namespace

// Any nonzero outcome counts as "on". For the pivot the outcome is the place itself, so outcome 3
// gives "Pivot auf Platz 4".
QString ActionName(Branch branch, std::int32_t outcome) {
    const bool on = outcome != 0;
    switch (branch) {
    case Branch::Pivot:
        return u"Pivot auf "_s + Place(outcome);
    case Branch::Unten:
        return on ? u"unten weiter"_s : u"unten bleibt"_s;
    case Branch::Oben:
        return on ? u"oben weiter"_s : u"oben bleibt"_s;
    case Branch::Swap:
        return on ? u"Tauschen"_s : u"Nicht tauschen"_s;
    case Branch::PassEnd:
        break;
    }
    return on ? u"Weiter aufteilen"_s : u"Aufteilen fertig"_s;
}

// The pivot question shows the range one-based: min 0 and max 9 ask "von 1 bis 10". The pointer
// questions quote the value under the pointer and the pivot, so the learner can compare them.
QString Prompt(const Situation& at) {
    const trace::Choice& c = at.choice;
    const QString pivot = QString::number(c.pivot);
    switch (c.branch) {
    case Branch::Pivot:
        return u"Welcher Platz von %1 bis %2 wird das Pivot?"_s.arg(c.min + 1).arg(c.max + 1);
    case Branch::Unten:
        return u"‚unten' auf %1: %2, Pivot %3. Weiter oder bleibt?"_s.arg(
            Place(c.unten), QString::number(ValueAt(at, c.unten)), pivot);
    case Branch::Oben:
        return u"‚oben' auf %1: %2, Pivot %3. Weiter oder bleibt?"_s.arg(
            Place(c.oben), QString::number(ValueAt(at, c.oben)), pivot);
    case Branch::Swap:
        return u"‚unten' auf %1, ‚oben' auf %2. Tauschen?"_s.arg(Place(c.unten), Place(c.oben));
    case Branch::PassEnd:
        break;
    }
    return u"‚unten' auf %1, ‚oben' auf %2. Weiter aufteilen?"_s.arg(Place(c.unten), Place(c.oben));
}

QString WhyRight(const Situation& at) {
    switch (at.choice.branch) {
    case Branch::Pivot:
        return WhyPivot(at);
    case Branch::Unten:
        // ‚unten' is measured by "kleiner" and ‚oben' by "größer".
        return WhySearch(at, u"unten"_s, u"kleiner"_s, at.choice.unten);
    case Branch::Oben:
        return WhySearch(at, u"oben"_s, u"größer"_s, at.choice.oben);
    case Branch::Swap:
        return WhySwap(at);
    case Branch::PassEnd:
        break;
    }
    return WhyPassEnd(at.choice);
}

// Only the pass-end branch looks at `outcome`; every other branch has a single text whatever was
// chosen.
QString WhyImpossible(const Situation& at, std::int32_t outcome) {
    const trace::Choice& c = at.choice;
    switch (c.branch) {
    case Branch::Pivot:
        return u"Das Pivot liegt im Bereich von %1 bis %2."_s.arg(Place(c.min), Place(c.max));
    case Branch::Unten:
        return u"‚unten' kann nicht weiter: %1 ist das Ende des Bereichs."_s.arg(Place(c.max));
    case Branch::Oben:
        return u"‚oben' kann nicht weiter: %1 ist der Anfang des Bereichs."_s.arg(Place(c.min));
    case Branch::Swap:
        return u"Tauschen geht nicht: beide Zeiger stehen auf %1."_s.arg(Place(c.unten));
    case Branch::PassEnd:
        break;
    }
    // An outcome of 0 claims the partitioning is done while the pointers have not crossed. Any
    // other outcome asks for a pass after a pointer has left the range.
    if (outcome == 0)
        return u"Noch nicht fertig: "_s + Pointers(u"nicht rechts von"_s) + u"."_s;
    return u"Kein Durchlauf mehr: ein Zeiger steht außerhalb des Bereichs."_s;
}

} // namespace exercise
