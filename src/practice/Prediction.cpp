// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/Prediction.h"

#include "trace/Solve.h"

using namespace Qt::Literals::StringLiterals;
using trace::Decision;

namespace practice {

namespace {

// A range of places as the listing counts them, from 1.
Range Places(std::int32_t min, std::int32_t max) {
    // When min exceeds max, for example min 4 and max 3, the call covers no place and the range is
    // empty.
    if (min > max)
        return std::nullopt;
    return std::pair{min, max};
}

QString Shown(const Range& range) {
    if (!range)
        return u"keinen Platz"_s;
    // Places are 0-based here, so {2, 2} reads "Platz 3" and {2, 5} reads "Platz 3 bis 6".
    if (range->first == range->second)
        return u"Platz %1"_s.arg(range->first + 1);
    return u"Platz %1 bis %2"_s.arg(range->first + 1).arg(range->second + 1);
}

// The first pass's stops of a call that has partitioned.
const trace::Call::Stops& StopsOf(const trace::Call& call) {
    return *call.firstPass;
}

} // namespace

Predictions::Predictions(const std::vector<std::int32_t>& numbers, trace::PivotRule rule,
                         std::uint32_t seed)
    : start_(numbers), solved_(trace::Solve(numbers, rule, seed).calls), rule_(rule), seed_(seed) {}

bool Predictions::AskedNow(const trace::CallTree& live, Decision what) {
    // A call whose passes count is 1 is in its first pass; with no current call (-1) the pointer
    // and swap questions are not asked.
    const bool inFirstPass =
        live.Current() >= 0 && live.Nodes()[static_cast<std::size_t>(live.Current())].passes == 1;
    switch (what) {
    case Decision::UntenStop:
    case Decision::ObenStop:
    case Decision::Swap:
        return inFirstPass;
    case Decision::Depth:
    case Decision::Pivot:
    case Decision::Ranges:
        break;
    }
    // Depth, Pivot and Ranges are asked wherever the run reaches them.
    return true;
}

Question Predictions::At(int call, Decision what) const {
    Question question{what, call, {}};
    if (what == Decision::Depth) {
        // Depth is about the whole tree, so it reads no call and the -1 before the first call is
        // never used as an index.
        question.expected.depth = solved_.Counts().deepest;
        return question;
    }
    const trace::Call& node = solved_.Nodes()[static_cast<std::size_t>(call)];
    switch (what) {
    case Decision::Pivot:
        question.expected.place = node.pivotPlace;
        break;
    case Decision::UntenStop:
        question.expected.place = StopsOf(node).unten;
        break;
    case Decision::ObenStop:
        question.expected.place = StopsOf(node).oben;
        break;
    case Decision::Swap:
        question.expected.swaps = StopsOf(node).swapped;
        break;
    case Decision::Ranges: {
        // The first two callees, in order, are the lower call and the upper call; at() throws
        // std::out_of_range if the call has fewer than two.
        const std::vector<int> callees = solved_.Callees(call);
        const trace::Call& lower = solved_.Nodes()[static_cast<std::size_t>(callees.at(0))];
        const trace::Call& upper = solved_.Nodes()[static_cast<std::size_t>(callees.at(1))];
        question.expected.lower = Places(lower.min, lower.max);
        question.expected.upper = Places(upper.min, upper.max);
        break;
    }
    case Decision::Depth:
        break;
    }
    return question;
}

std::vector<std::int32_t> Predictions::NumbersBefore(int call) const {
    // Walks back from the call before this one to the nearest call that partitioned and takes its
    // row after partition; if none did, the row is the starting numbers.
    for (int i = call - 1; i >= 0; --i) {
        const QList<std::int32_t>& after =
            solved_.Nodes()[static_cast<std::size_t>(i)].afterPartition;
        if (!after.isEmpty())
            return {after.begin(), after.end()};
    }
    return start_;
}

std::int32_t Predictions::ValueAt(int call, std::int32_t place) const {
    return NumbersBefore(call)[static_cast<std::size_t>(place)];
}

QString Predictions::PivotReason(const trace::Call& call, int index) const {
    // Shown places count from 1, so min 0 and max 9 read "1 bis 10".
    const int first = call.min + 1;
    const int last = call.max + 1;
    const int place = call.pivotPlace + 1;
    switch (rule_) {
    case trace::PivotRule::First:
        return u"das erste Element des Bereichs %1 bis %2"_s.arg(first).arg(last);
    case trace::PivotRule::Last:
        return u"das letzte Element des Bereichs %1 bis %2"_s.arg(first).arg(last);
    case trace::PivotRule::MedianOfThree: {
        const std::vector<std::int32_t> numbers = NumbersBefore(index);
        // The 0-based midpoint, rounded down: min 2 and max 7 give 4, shown as Platz 5. The three
        // values come from the row as this call finds it.
        const int middle = (call.min + call.max) / 2;
        return u"der Median von %1, %2 und %3 auf Platz %4, %5 und %6"_s
            .arg(numbers[static_cast<std::size_t>(call.min)])
            .arg(numbers[static_cast<std::size_t>(middle)])
            .arg(numbers[static_cast<std::size_t>(call.max)])
            .arg(first)
            .arg(middle + 1)
            .arg(last);
    }
    case trace::PivotRule::Random:
        // A random choice cannot be traced by hand, so the text names only the span and the run's
        // seed.
        return u"zufällig gewählt aus Platz %1 bis %2 (Startwert %3)"_s.arg(first).arg(last).arg(
            seed_);
    case trace::PivotRule::Middle:
        break;
    }
    return u"die Mitte von %1 bis %2: (%1 + %2) \\ 2 = %3"_s.arg(first).arg(last).arg(place);
}

QString Predictions::Feedback(const Question& question, const Answer& given) const {
    if (IsRight(question, given))
        return u"Richtig!"_s;
    const Answer& right = question.expected;
    // Depth returns here because its question has no call to look up.
    if (question.what == Decision::Depth)
        return u"Falsch: Der Baum wird %1 Ebenen tief."_s.arg(right.depth);
    const trace::Call& call = solved_.Nodes()[static_cast<std::size_t>(question.call)];
    switch (question.what) {
    case Decision::Pivot:
        return u"Falsch: Pivot wird Platz %1, %2."_s.arg(call.pivotPlace + 1)
            .arg(PivotReason(call, question.call));
    case Decision::UntenStop:
        // The stopped value is read from the row before this call's swaps, the pivot's value from
        // the solved call.
        return u"Falsch: ‚unten' bleibt bei Platz %1 stehen, denn %2 ist nicht kleiner als das "
               u"Pivot %3."_s.arg(StopsOf(call).unten + 1)
                   .arg(ValueAt(question.call, StopsOf(call).unten))
                   .arg(*call.pivot);
    case Decision::ObenStop:
        return u"Falsch: ‚oben' bleibt bei Platz %1 stehen, denn %2 ist nicht größer als das "
               u"Pivot %3."_s.arg(StopsOf(call).oben + 1)
                   .arg(ValueAt(question.call, StopsOf(call).oben))
                   .arg(*call.pivot);
    case Decision::Swap: {
        const trace::Call::Stops& stops = StopsOf(call);
        // The reason names both stopped places and their two values, each read before any exchange
        // of this call.
        if (stops.swapped)
            return u"Falsch: Es wird getauscht, denn ‚unten' (Platz %1) steht nicht hinter "
                   u"‚oben' (Platz %2), und %3 und %4 sind verschieden."_s.arg(stops.unten + 1)
                       .arg(stops.oben + 1)
                       .arg(ValueAt(question.call, stops.unten))
                       .arg(ValueAt(question.call, stops.oben));
        // In a first pass the pointers never cross: both stop at the pivot at the latest.
        if (stops.unten == stops.oben)
            return u"Falsch: Es wird nicht getauscht, denn ‚unten' und ‚oben' stehen beide auf "
                   u"Platz %1."_s.arg(stops.unten + 1);
        // Reached with different stops and no swap; the value is read at unten alone.
        return u"Falsch: Es wird nicht getauscht, denn beide Werte sind gleich (%1)."_s.arg(
            ValueAt(question.call, stops.unten));
    }
    case Decision::Ranges:
        // The two-argument arg fills %1 and %2 in one pass, so the texts from Shown are inserted
        // as they are.
        return u"Falsch: Der erste Aufruf bearbeitet %1, der zweite %2: QuickSort(min, oben) und "
               u"QuickSort(unten, max)."_s.arg(Shown(right.lower), Shown(right.upper));
    case Decision::Depth:
        break;
    }
    // Depth never gets here; it returned above.
    return {};
}

QString Prompt(Decision what) {
    switch (what) {
    case Decision::Depth:
        return u"Wie tief wird der Baum?"_s;
    case Decision::Pivot:
        return u"Welches Element wird Pivot?"_s;
    case Decision::UntenStop:
        return u"Wo bleibt ‚unten' stehen?"_s;
    case Decision::ObenStop:
        return u"Wo bleibt ‚oben' stehen?"_s;
    case Decision::Swap:
        return u"Wird jetzt getauscht?"_s;
    case Decision::Ranges:
        break;
    }
    // Ranges leaves the switch, so every kind ends with a prompt.
    return u"Welche Bereiche bearbeiten die beiden Aufrufe?"_s;
}

bool IsRight(const Question& question, const Answer& given) {
    // Only the field of the question's kind is compared, so a given answer need fill no other.
    const Answer& right = question.expected;
    switch (question.what) {
    case Decision::Depth:
        return given.depth == right.depth;
    case Decision::Pivot:
    case Decision::UntenStop:
    case Decision::ObenStop:
        return given.place == right.place;
    case Decision::Swap:
        return given.swaps == right.swaps;
    case Decision::Ranges:
        break;
    }
    // Ranges compare the optional pairs: an empty range matches only an empty one, and {2, 4} only
    // {2, 4}.
    return given.lower == right.lower && given.upper == right.upper;
}

} // namespace practice
