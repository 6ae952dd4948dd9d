#include "trace/Tausche.h"

#include "app/frmVelmoraq.h"
#include "trace/Display.h"
#include "trace/ListingRows.h"
#include "ui/Twips.h"

using namespace Qt::Literals::StringLiterals;
using trace::N;

namespace {

// Horizontal step of the slide: a hundredth of the distance in whole pixels, at least one.
std::int32_t SlideStep(const frmVelmoraq& f, std::int32_t Abstand) {
    std::int32_t n = ui::Round(Abstand / 100.0 / ui::Screen::TwipsPerPixelX);
    if (n < 1)
        n = 1;
    return n * f.SchrittRechts;
}

} // namespace

QCoro::Task<> Tausche(frmVelmoraq& f, std::array<std::int32_t, 15>& Daten, std::int32_t erstes,
                      std::int32_t letztes) {
    const bool Nachbarn = letztes == erstes + 1;
    auto& second = f.lblElement[letztes];
    auto& tile0 = f.lblTemp[0];
    auto& tile1 = f.lblTemp[1];

    f.TauschZahl += 1;
    f.run.Calls.Swap();
    Meldung(f, 24, u" Tausch Nr. "_s + N(f.TauschZahl));
    LoescheZeilen(f, 25, 29);
    co_await Markiere(f, 24, u"Erstes = "_s + N(Daten[erstes]),
                      u"Zweites = "_s + N(Daten[letztes]));
    if (f.EinzelModus)
        Wert1(f, 25, u"Temp = ?"_s);

    const std::int32_t LinksErstes = ui::Round(f.lblElement[erstes].Left());
    const std::int32_t LinksLetztes = ui::Round(second.Left());

    // Tile 0 waits behind the first cell with the first value.
    tile0.SetLeft(LinksErstes);
    tile0.ZOrder(1);
    tile0.SetVisible(true);
    tile0.SetCaption(N(Daten[erstes]));
    const std::int32_t Temp = Daten[erstes];
    if (f.EinzelModus)
        co_await Markiere(f, 26, u"Erstes = "_s + N(Daten[erstes]), u"==>Temp = "_s + N(Temp));

    // Tile 1 keeps the second place in the row while the second cell is away.
    tile1.SetLeft(LinksLetztes);
    tile1.ZOrder(1);
    tile1.SetVisible(true);
    tile1.SetCaption(N(Daten[letztes]));

    // Lift; for neighbours tile 0 stays in the row and passes below.
    for (std::int32_t y = f.ZeileOben; y >= f.HubOben; y += f.SchrittHoch) {
        if (!Nachbarn)
            tile0.SetTop(y);
        second.SetTop(y);
        co_await f.pacer.Pump();
        emit f.run.Frame();
        co_await f.pacer.Sleep(1);
    }

    // Slide: the two labels pass each other.
    const std::int32_t Abstand = LinksLetztes - LinksErstes;
    const std::int32_t Schrittweite = SlideStep(f, Abstand);
    for (std::int32_t m = 0; m <= Abstand; m += Schrittweite) {
        tile0.SetLeft(LinksErstes + m);
        co_await f.pacer.Pump();
        second.SetLeft(LinksLetztes - m);
        co_await f.pacer.Pump();
        emit f.run.Frame();
        co_await f.pacer.Sleep(1);
    }

    // The second cell sinks behind the first one, tile 0 in front onto the second place.
    second.ZOrder(1);
    tile0.ZOrder(0);
    f.lblNr[letztes].ZOrder(0);
    Daten[erstes] = Daten[letztes];
    if (f.EinzelModus)
        co_await Markiere(f, 27, u"Zweites = "_s + N(Daten[letztes]),
                          u"==>Erstes = "_s + N(Daten[erstes]));

    // Drop.
    for (std::int32_t y = f.HubOben; y <= f.ZeileOben; y += f.SchrittRunter) {
        second.SetTop(y);
        if (!Nachbarn)
            tile0.SetTop(y);
        co_await f.pacer.Pump();
        emit f.run.Frame();
        co_await f.pacer.Sleep(1);
    }

    tile0.SetVisible(false);
    tile1.SetVisible(false);
    Daten[letztes] = Temp;
    second.SetLeft(LinksLetztes);
    f.lblElement[erstes].SetCaption(N(Daten[erstes]));
    second.SetCaption(N(Daten[letztes]));
    co_await f.pacer.Pump();

    Meldung(f, 29, u"Tausch erledigt"_s);
    f.lblZeiger[0].SetCaption(QString());
    f.lblZeiger[1].SetCaption(QString());
    if (f.EinzelModus)
        co_await Markiere(f, 28, u"Temp = "_s + N(Temp), u"==>Zweites = "_s + N(Daten[letztes]));
    co_await f.pacer.Pump();
    if (f.EinzelModus) {
        co_await Markiere(f, 29, u"Erstes = "_s + N(Daten[erstes]),
                          u"Zweites = "_s + N(Daten[letztes]));
    } else {
        Wert1(f, 29, u"Erstes = "_s + N(Daten[erstes]));
        Wert2(f, 29, u"Zweites = "_s + N(Daten[letztes]));
    }
    if (f.EinzelModus)
        co_await f.pacer.Sleep(400);
}
