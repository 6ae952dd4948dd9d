#include "trace/Tausche.h"

#include "app/frmVelmoraq.h"
#include "trace/Display.h"
#include "trace/ListingRows.h"
#include "ui/Twips.h"

using namespace Qt::Literals::StringLiterals;
using trace::N;

namespace {

// The labels of one swap and where they started, kept in the activation of its Tausche call.
struct Swap {
    std::int32_t erstes;
    std::int32_t letztes;
    ui::Label& second;
    ui::Label& tile0;
    ui::Label& tile1;
    bool Nachbarn = false;
    std::int32_t LinksErstes = 0;
    std::int32_t LinksLetztes = 0;
    std::int32_t Temp = 0;
};

// Horizontal step of the slide: a hundredth of the distance in whole pixels, at least one.
std::int32_t SlideStep(const frmVelmoraq& f, std::int32_t Abstand) {
    std::int32_t n = ui::Round(Abstand / 100.0 / ui::Screen::TwipsPerPixelX);
    if (n < 1)
        n = 1;
    return n * f.SchrittRechts;
}

// The labels of this frame are in place: show them for one frame time.
QCoro::Task<> NextFrame(frmVelmoraq& f) {
    emit f.run.Frame();
    co_await f.pacer.Frame();
}

// Rows 24 to 26, and the two tiles waiting behind the cells with their values.
QCoro::Task<> Prepare(frmVelmoraq& f, std::array<std::int32_t, 15>& Daten, Swap& s) {
    f.TauschZahl += 1;
    f.run.Calls.Swap();
    Meldung(f, 24, u" Tausch Nr. "_s + N(f.TauschZahl));
    LoescheZeilen(f, 25, 29);
    co_await Markiere(f, 24, u"Erstes = "_s + N(Daten[s.erstes]),
                      u"Zweites = "_s + N(Daten[s.letztes]));
    if (f.EinzelModus)
        Wert1(f, 25, u"Temp = ?"_s);

    s.LinksErstes = ui::Round(f.lblElement[s.erstes].Left());
    s.LinksLetztes = ui::Round(s.second.Left());

    // Tile 0 waits behind the first cell with the first value.
    s.tile0.SetLeft(s.LinksErstes);
    s.tile0.ZOrder(1);
    s.tile0.SetVisible(true);
    s.tile0.SetCaption(N(Daten[s.erstes]));
    s.Temp = Daten[s.erstes];
    if (f.EinzelModus)
        co_await Markiere(f, 26, u"Erstes = "_s + N(Daten[s.erstes]), u"==>Temp = "_s + N(s.Temp));

    // Tile 1 keeps the second place in the row while the second cell is away.
    s.tile1.SetLeft(s.LinksLetztes);
    s.tile1.ZOrder(1);
    s.tile1.SetVisible(true);
    s.tile1.SetCaption(N(Daten[s.letztes]));
}

// The second cell rises; for neighbours tile 0 stays in the row and passes below.
QCoro::Task<> Lift(frmVelmoraq& f, Swap& s) {
    for (std::int32_t y = f.ZeileOben; y >= f.HubOben; y += f.SchrittHoch) {
        if (!s.Nachbarn)
            s.tile0.SetTop(y);
        s.second.SetTop(y);
        co_await NextFrame(f);
    }
}

// The two labels pass each other.
QCoro::Task<> Slide(frmVelmoraq& f, Swap& s) {
    const std::int32_t Abstand = s.LinksLetztes - s.LinksErstes;
    const std::int32_t Schrittweite = SlideStep(f, Abstand);
    for (std::int32_t m = 0; m <= Abstand; m += Schrittweite) {
        s.tile0.SetLeft(s.LinksErstes + m);
        s.second.SetLeft(s.LinksLetztes - m);
        co_await NextFrame(f);
    }
}

// The second cell sinks behind the first one, tile 0 in front onto the second place.
QCoro::Task<> Drop(frmVelmoraq& f, std::array<std::int32_t, 15>& Daten, Swap& s) {
    s.second.ZOrder(1);
    s.tile0.ZOrder(0);
    f.lblNr[s.letztes].ZOrder(0);
    Daten[s.erstes] = Daten[s.letztes];
    if (f.EinzelModus)
        co_await Markiere(f, 27, u"Zweites = "_s + N(Daten[s.letztes]),
                          u"==>Erstes = "_s + N(Daten[s.erstes]));
    for (std::int32_t y = f.HubOben; y <= f.ZeileOben; y += f.SchrittRunter) {
        s.second.SetTop(y);
        if (!s.Nachbarn)
            s.tile0.SetTop(y);
        co_await NextFrame(f);
    }
}

// The tiles vanish, both cells show their new values at their own places, rows 28 and 29.
QCoro::Task<> Finish(frmVelmoraq& f, std::array<std::int32_t, 15>& Daten, Swap& s) {
    s.tile0.SetVisible(false);
    s.tile1.SetVisible(false);
    Daten[s.letztes] = s.Temp;
    s.second.SetLeft(s.LinksLetztes);
    f.lblElement[s.erstes].SetCaption(N(Daten[s.erstes]));
    s.second.SetCaption(N(Daten[s.letztes]));
    co_await f.pacer.Pump();

    Meldung(f, 29, u"Tausch erledigt"_s);
    f.lblZeiger[0].SetCaption(QString());
    f.lblZeiger[1].SetCaption(QString());
    if (f.EinzelModus)
        co_await Markiere(f, 28, u"Temp = "_s + N(s.Temp),
                          u"==>Zweites = "_s + N(Daten[s.letztes]));
    co_await f.pacer.Pump();
    if (f.EinzelModus) {
        co_await Markiere(f, 29, u"Erstes = "_s + N(Daten[s.erstes]),
                          u"Zweites = "_s + N(Daten[s.letztes]));
    } else {
        Wert1(f, 29, u"Erstes = "_s + N(Daten[s.erstes]));
        Wert2(f, 29, u"Zweites = "_s + N(Daten[s.letztes]));
    }
    if (f.EinzelModus)
        co_await f.pacer.Sleep(400);
}

} // namespace

QCoro::Task<> Tausche(frmVelmoraq& f, std::array<std::int32_t, 15>& Daten, std::int32_t erstes,
                      std::int32_t letztes) {
    Swap s{erstes, letztes, f.lblElement[letztes], f.lblTemp[0], f.lblTemp[1]};
    s.Nachbarn = letztes == erstes + 1;
    co_await Prepare(f, Daten, s);
    co_await Lift(f, s);
    co_await Slide(f, s);
    co_await Drop(f, Daten, s);
    co_await Finish(f, Daten, s);
}
