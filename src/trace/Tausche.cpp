// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/Tausche.h"

#include "trace/ListingRows.h"
#include "trace/RunState.h"
#include "ui/Twips.h"

#include <utility>

namespace trace {

namespace {

// The places of one swap and where its labels started, kept in the activation of its Tausche
// call. The labels themselves live on the stage.
struct Swap {
    std::int32_t erstes;
    std::int32_t letztes;
    bool Nachbarn = false;
    std::int32_t LinksErstes = 0;
    std::int32_t LinksLetztes = 0;
    std::int32_t Temp = 0;
};

std::int32_t& Daten(Engine& e, std::int32_t i) {
    return e.stage().Daten[static_cast<std::size_t>(i)];
}

LabelView& Second(Engine& e, const Swap& s) {
    return e.stage().cells[static_cast<std::size_t>(s.letztes)];
}

LabelView& Tile(Engine& e, int i) {
    return e.stage().tiles[static_cast<std::size_t>(i)];
}

void ZOrder(Engine& e, int label, int position) {
    e.stage().ZOrder(label, position);
}

int Cells(Engine& e) {
    return static_cast<int>(e.stage().cells.size());
}

void Count(Engine& e) {
    e.stage().TauschZahl += 1;
    e.stage().calls.Swap();
}

// Horizontal step of the slide: a hundredth of the distance in whole pixels, at least one.
std::int32_t SlideStep(const Engine& e, std::int32_t Abstand) {
    std::int32_t n = ui::Round(Abstand / 100.0 / e.geometry.twipsPerPixelX);
    if (n < 1)
        n = 1;
    return n * e.geometry.SchrittRechts;
}

// Rows 24 to 26, and the two tiles waiting behind the cells with their values.
Task Prepare(Engine& e, Swap& s) {
    Count(e);
    Meldung(e, 24, u" Tausch Nr. " + Decimal(e.stage().TauschZahl));
    LoescheZeilen(e, 25, 29);
    co_await Markiere(e, 24, u"Erstes = " + Decimal(Daten(e, s.erstes)),
                      u"Zweites = " + Decimal(Daten(e, s.letztes)));
    if (e.host.SingleSteps())
        Wert1(e, 25, u"Temp = ?");

    s.LinksErstes = ui::Round(e.stage().cells[static_cast<std::size_t>(s.erstes)].left);
    s.LinksLetztes = ui::Round(Second(e, s).left);

    // Tile 0 waits behind the first cell with the first value.
    Tile(e, 0).left = s.LinksErstes;
    ZOrder(e, ElementRowLabel::Tile(Cells(e), 0), 1);
    Tile(e, 0).visible = true;
    Tile(e, 0).caption = Decimal(Daten(e, s.erstes)).ToString();
    s.Temp = Daten(e, s.erstes);
    if (e.host.SingleSteps())
        co_await Markiere(e, 26, u"Erstes = " + Decimal(Daten(e, s.erstes)),
                          u"==>Temp = " + Decimal(s.Temp));

    // Tile 1 keeps the second place in the row while the second cell is away.
    Tile(e, 1).left = s.LinksLetztes;
    ZOrder(e, ElementRowLabel::Tile(Cells(e), 1), 1);
    Tile(e, 1).visible = true;
    Tile(e, 1).caption = Decimal(Daten(e, s.letztes)).ToString();
}

// The second cell rises; for neighbours tile 0 stays in the row and passes below.
Task Lift(Engine& e, Swap& s) {
    for (std::int32_t y = e.geometry.ZeileOben; y >= e.geometry.HubOben;
         y += e.geometry.SchrittHoch) {
        if (!s.Nachbarn)
            Tile(e, 0).top = y;
        Second(e, s).top = y;
        co_await NextFrame(e);
    }
}

// The two labels pass each other.
Task Slide(Engine& e, Swap& s) {
    const std::int32_t Abstand = s.LinksLetztes - s.LinksErstes;
    const std::int32_t Schrittweite = SlideStep(e, Abstand);
    for (std::int32_t m = 0; m <= Abstand; m += Schrittweite) {
        Tile(e, 0).left = s.LinksErstes + m;
        Second(e, s).left = s.LinksLetztes - m;
        co_await NextFrame(e);
    }
}

// The second cell sinks behind the first one, tile 0 in front onto the second place.
Task Drop(Engine& e, Swap& s) {
    ZOrder(e, ElementRowLabel::Cell(s.letztes), 1);
    ZOrder(e, ElementRowLabel::Tile(Cells(e), 0), 0);
    ZOrder(e, ElementRowLabel::Index(Cells(e), s.letztes), 0);
    Daten(e, s.erstes) = Daten(e, s.letztes);
    if (e.host.SingleSteps())
        co_await Markiere(e, 27, u"Zweites = " + Decimal(Daten(e, s.letztes)),
                          u"==>Erstes = " + Decimal(Daten(e, s.erstes)));
    for (std::int32_t y = e.geometry.HubOben; y <= e.geometry.ZeileOben;
         y += e.geometry.SchrittRunter) {
        Second(e, s).top = y;
        if (!s.Nachbarn)
            Tile(e, 0).top = y;
        co_await NextFrame(e);
    }
}

// The tiles vanish, both cells show their new values at their own places, rows 28 and 29.
Task Finish(Engine& e, Swap& s) {
    Tile(e, 0).visible = false;
    Tile(e, 1).visible = false;
    Daten(e, s.letztes) = s.Temp;
    Second(e, s).left = s.LinksLetztes;
    e.stage().cells[static_cast<std::size_t>(s.erstes)].caption =
        Decimal(Daten(e, s.erstes)).ToString();
    Second(e, s).caption = Decimal(Daten(e, s.letztes)).ToString();
    co_await Pump(e);

    Meldung(e, 29, u"Tausch erledigt");
    e.stage().pointers[0].caption.clear();
    e.stage().pointers[1].caption.clear();
    if (e.host.SingleSteps())
        co_await Markiere(e, 28, u"Temp = " + Decimal(s.Temp),
                          u"==>Zweites = " + Decimal(Daten(e, s.letztes)));
    co_await Pump(e);
    if (e.host.SingleSteps()) {
        co_await Markiere(e, 29, u"Erstes = " + Decimal(Daten(e, s.erstes)),
                          u"Zweites = " + Decimal(Daten(e, s.letztes)));
    } else {
        Wert1(e, 29, u"Erstes = " + Decimal(Daten(e, s.erstes)));
        Wert2(e, 29, u"Zweites = " + Decimal(Daten(e, s.letztes)));
    }
    if (e.host.SingleSteps())
        co_await Sleep(e, 400);
}

Task Animate(Engine& e, std::int32_t erstes, std::int32_t letztes) {
    Swap s{erstes, letztes};
    s.Nachbarn = letztes == erstes + 1;
    co_await Prepare(e, s);
    co_await Lift(e, s);
    co_await Slide(e, s);
    co_await Drop(e, s);
    co_await Finish(e, s);
}

} // namespace

Task Tausche(Engine& e, std::int32_t erstes, std::int32_t letztes) {
    if (e.Shown())
        return Animate(e, erstes, letztes);
    Count(e);
    std::swap(Daten(e, erstes), Daten(e, letztes));
    return {};
}

} // namespace trace
