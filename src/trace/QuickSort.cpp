// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/QuickSort.h"

#include "trace/ListingRows.h"
#include "trace/RunState.h"
#include "trace/Tausche.h"
#include "ui/Colour.h"

#include <algorithm>

namespace trace {

namespace {

std::int32_t& Daten(Engine& e, std::int32_t i) {
    return e.stage().Daten[static_cast<std::size_t>(i)];
}

// A search loop tests its condition: one comparison of a number with the pivot.
bool Compared(Engine& e, bool outcome) {
    e.stage().calls.Compare();
    return outcome;
}

// The state of one partition, kept in the activation of its QuickSort call.
struct Partition {
    std::int32_t min;
    std::int32_t max;
    std::int32_t pivot = 0;
    std::int32_t unten = 0;
    std::int32_t oben = 0;
};

// The branch `branch` of the partition `p`, with the run's own outcome.
Choice BranchOf(const Partition& p, Branch branch, std::int32_t own) {
    return {.branch = branch,
            .own = own,
            .taken = own,
            .min = p.min,
            .max = p.max,
            .pivot = p.pivot,
            .unten = p.unten,
            .oben = p.oben};
}

// A test of the listing whose outcome the host may take.
Choice TestOf(const Partition& p, Branch branch, bool own) {
    return BranchOf(p, branch, own ? 1 : 0);
}

bool On(const Choice& test) {
    return test.taken != 0;
}

void ColourRange(Engine& e, std::int32_t min, std::int32_t max) {
    std::vector<LabelView>& cells = e.stage().cells;
    for (std::int32_t h = 0; h < static_cast<std::int32_t>(cells.size()); ++h)
        cells[static_cast<std::size_t>(h)].back =
            min <= h && h <= max ? ui::Yellow : e.FarbeAusserhalb;
}

// Centres pointer i (0 unten, 1 oben) under the cell at `place`.
void PointAt(Engine& e, int i, std::int32_t place) {
    if (e.Shown())
        Mittig(e.stage().pointers[static_cast<std::size_t>(i)],
               e.stage().cells[static_cast<std::size_t>(place)]);
}

void CaptionPointers(Engine& e, const Text& lower, const Text& upper) {
    if (!e.Shown())
        return;
    e.stage().pointers[0].caption = lower.ToString();
    e.stage().pointers[1].caption = upper.ToString();
}

Text LevelText(std::int32_t art, std::int32_t e1, std::int32_t e2) {
    if (art == 1)
        return u"Bereich unten Ebene " + Decimal(e1);
    if (art == 2)
        return u"Bereich oben Ebene " + Decimal(e2);
    return u"Ebene 1";
}

// Entry of every call: range colours, pointers at the range's ends, rows 1 and 2.
Task Enter(Engine& e, std::int32_t min, std::int32_t max, std::int32_t art, std::int32_t e1,
           std::int32_t e2) {
    ColourRange(e, min, max);
    PointAt(e, 0, min);
    PointAt(e, 1, max < 0 ? 0 : max);
    Wert1(e, 2, u"unten = ?");
    Wert2(e, 2, u"oben = ?");
    Meldung(e, 2, u"pivot = ?");
    Meldung(e, 1, LevelText(art, e1, e2));
    co_await Markiere(e, 1, u"min = " + Decimal(min + 1), u"max = " + Decimal(max + 1));
    // Row 2 costs a pause only when the user wants to stop there.
    if (e.host.StopAt(2))
        co_await Markiere(e, 2, Text(), Text());
}

// Pivot by the rule, start of both searches.
Task Start(Engine& e, Partition& p) {
    co_await Decide(e, Decision::Pivot);
    Choice place = BranchOf(p, Branch::Pivot, PivotPlace(e, p.min, p.max));
    co_await Choose(e, place);
    const std::int32_t m = place.taken;
    p.pivot = Daten(e, m);
    e.stage().calls.ChoosePivot(m, p.pivot);
    Meldung(e, 4, Text(NamesOf(e.rule).messageWord) + u" bei " + Decimal(m + 1));
    co_await Markiere(e, 4, u"pivot = " + Decimal(m + 1) + u": " + Decimal(p.pivot), Text());
    if (e.Shown()) {
        Mittig(e.stage().pivot, e.stage().cells[static_cast<std::size_t>(m)]);
        e.stage().pivot.caption = (u"pivot\r\n" + Decimal(p.pivot)).ToString();
    }
    p.unten = p.min;
    co_await Markiere(e, 5, u"unten = " + Decimal(p.unten + 1), Text());
    p.oben = p.max;
    co_await Markiere(e, 6, u"oben = " + Decimal(p.oben + 1), Text());
    co_await Markiere(e, 7, u"unten <= oben !", u"Start !");
}

// Rows 8 to 10: unten moves up to the first value not below the pivot.
Task SearchUp(Engine& e, Partition& p) {
    co_await Decide(e, Decision::UntenStop);
    Choice test = TestOf(p, Branch::Unten, Daten(e, p.unten) < p.pivot);
    co_await Choose(e, test);
    const Text pivotText = u"pivot : " + Decimal(p.pivot);
    Text sign;
    if (On(test)) {
        Meldung(e, 8, u"Suchen starten");
        sign = u" <";
    } else {
        Meldung(e, 8, u"bereits gefunden!");
        sign = u" >=";
    }
    co_await Markiere(e, 8, ZeigerWert(e, u"unten = ", p.unten) + sign, pivotText);
    while (Compared(e, On(test))) {
        PointAt(e, 0, p.unten);
        Meldung(e, 8, u"weitersuchen!");
        Meldung(e, 9, u">> unten = " + Decimal(p.unten + 2));
        co_await Markiere(e, 9, ZeigerWert(e, u"unten = ", p.unten) + u" <", pivotText);
        p.unten += 1;
        test = TestOf(p, Branch::Unten, Daten(e, p.unten) < p.pivot);
        co_await Choose(e, test);
    }
    PointAt(e, 0, p.unten);
    Meldung(e, 10, u"Gefunden!");
    co_await Markiere(e, 10, ZeigerWert(e, u"unten = ", p.unten), u" ");
    Meldung(e, 8, u"Falsch, Suche beendet!");
}

// Rows 11 to 13: oben moves down to the first value not above the pivot.
Task SearchDown(Engine& e, Partition& p) {
    const Text pivotText = u"pivot : " + Decimal(p.pivot);
    PointAt(e, 1, p.oben);
    Meldung(e, 11, u" ");
    LoescheZeilen(e, 12, 13);
    co_await Decide(e, Decision::ObenStop);
    Choice test = TestOf(p, Branch::Oben, Daten(e, p.oben) > p.pivot);
    co_await Choose(e, test);
    Text sign;
    if (On(test)) {
        Meldung(e, 11, u"Suchen starten");
        sign = u" >";
    } else {
        Meldung(e, 11, u"bereits gefunden");
        sign = u" <=";
    }
    co_await Markiere(e, 11, ZeigerWert(e, u"oben = ", p.oben) + sign, pivotText);
    while (Compared(e, On(test))) {
        PointAt(e, 1, p.oben);
        Meldung(e, 11, u"weitersuchen!");
        Meldung(e, 12, u">> oben = " + Decimal(p.oben));
        co_await Markiere(e, 12, ZeigerWert(e, u"oben = ", p.oben) + u" >", pivotText);
        p.oben -= 1;
        test = TestOf(p, Branch::Oben, Daten(e, p.oben) > p.pivot);
        co_await Choose(e, test);
    }
    PointAt(e, 1, p.oben);
    Meldung(e, 13, u"Gefunden!");
    co_await Markiere(e, 13, ZeigerWert(e, u"oben = ", p.oben), u" ");
    Meldung(e, 11, u"Falsch, Suche beendet!");
}

// Rows 14 to 16: exchange the two found values unless they are equal, then step past them.
Task SwapStep(Engine& e, Partition& p) {
    e.stage().calls.SearchesEnded(p.unten, p.oben);
    co_await Decide(e, Decision::Swap);
    Choice test =
        TestOf(p, Branch::Swap, p.unten <= p.oben && Daten(e, p.unten) != Daten(e, p.oben));
    co_await Choose(e, test);
    const bool exchange = On(test);
    // Rows 15 and 16 follow when the pointers have not crossed, or when the values are
    // exchanged all the same.
    const bool enters = exchange || p.unten <= p.oben;
    Meldung(e, 14, enters ? Text(u"Wahr!") : Text(u"Falsch!"));
    co_await Markiere(e, 14, u"unten = " + Decimal(p.unten + 1), u"oben =" + Decimal(p.oben + 1));
    if (!enters)
        co_return;
    const bool equal = !exchange;
    if (equal) {
        Meldung(e, 15, u"Tausch nicht nötig");
        CaptionPointers(e, u"Ok !", u"Ok !");
    } else {
        CaptionPointers(e, u"==> !", u"<== !");
        Meldung(e, 15, u"Tausch!");
    }
    co_await Markiere(e, 15, u"unten (" + Decimal(p.unten + 1) + u") " + Decimal(Daten(e, p.unten)),
                      u"mit oben (" + Decimal(p.oben + 1) + u") " + Decimal(Daten(e, p.oben)));
    CaptionPointers(e, u"==> !", u"<== !");
    PointAt(e, 0, p.unten);
    PointAt(e, 1, p.oben);
    if (!equal)
        co_await Tausche(e, std::min(p.unten, p.oben), std::max(p.unten, p.oben));
    p.unten += 1;
    p.oben -= 1;
    co_await Markiere(e, 16, u"unten = " + Decimal(p.unten + 1), u"oben = " + Decimal(p.oben + 1));
}

// One pass of the outer loop.
Task Pass(Engine& e, Partition& p) {
    e.stage().calls.BeginPass();
    PointAt(e, 0, p.unten);
    PointAt(e, 1, p.oben);
    CaptionPointers(e, u"< " + Decimal(p.pivot) + u" ?", u"> " + Decimal(p.pivot) + u" ?");
    LoescheZeilen(e, 9, 10);
    co_await SearchUp(e, p);
    co_await SearchDown(e, p);
    co_await SwapStep(e, p);
    Meldung(e, 17, u"Wiederholung?");
}

// The rows of one call, from its entry to its last recursive call.
Task Body(Engine& e, std::int32_t min, std::int32_t max, std::int32_t art, std::int32_t e1,
          std::int32_t e2) {
    co_await Enter(e, min, max, art, e1, e2);
    if (!(min < max)) {
        co_await Markiere(e, 3, u"Kein Durchlauf",
                          min == max ? Text(u"min = max!") : Text(u"min > max!"));
        co_return;
    }
    co_await Markiere(e, 3, u"Durchlauf mit", Decimal(min + 1) + u" und " + Decimal(max + 1));

    Partition p{min, max};
    co_await Start(e, p);
    // The first pass is certain: unten = min < max = oben.
    Choice again = TestOf(p, Branch::PassEnd, true);
    while (On(again)) {
        co_await Pass(e, p);
        again = TestOf(p, Branch::PassEnd, p.unten <= p.oben);
        co_await Choose(e, again);
    }
    e.stage().calls.Partitioned(e.stage().Daten);

    Meldung(e, 18, u"Vorsortierung beendet!");
    Meldung(e, 17, u"keine Wiederholung");
    co_await Markiere(e, 18, u"unten = " + Decimal(p.unten + 1), u"oben = " + Decimal(p.oben + 1));
    co_await Decide(e, Decision::Ranges);
    Wert1(e, 20, u"unten = " + Decimal(p.unten + 1));
    Wert2(e, 20, u"max = " + Decimal(max + 1));
    Meldung(e, 19, u"Rekursions-Aufruf " + Decimal(e1 + 1));
    co_await Markiere(e, 19, u"min = " + Decimal(min + 1), u"oben = " + Decimal(p.oben + 1));
    co_await QuickSort(e, min, p.oben, 1, e1 + 1, e2);
    co_await Markiere(e, 20, u"unten = " + Decimal(p.unten + 1), u"max = " + Decimal(max + 1));
    Meldung(e, 20, u"Rekursions-Aufruf " + Decimal(e2 + 1));
    co_await QuickSort(e, p.unten, max, 2, e1, e2 + 1);
}

} // namespace

Task QuickSort(Engine& e, std::int32_t min, std::int32_t max, std::int32_t art, std::int32_t e1,
               std::int32_t e2) {
    e.stage().calls.Enter(min, max);
    co_await Body(e, min, max, art, e1, e2);
    e.stage().calls.Leave();
}

} // namespace trace
