#include "trace/QuickSort.h"

#include "app/frmVelmoraq.h"
#include "trace/Display.h"
#include "trace/ListingRows.h"
#include "trace/Tausche.h"
#include "ui/Colour.h"

using namespace Qt::Literals::StringLiterals;
using trace::N;

namespace {

// A search loop tests its condition: one comparison of a number with the pivot.
bool Compared(frmVelmoraq& f, bool outcome) {
    f.run.Calls.Compare();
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

void ColourRange(frmVelmoraq& f, std::int32_t min, std::int32_t max) {
    for (int h = 0; h <= 14; ++h)
        f.lblElement[h].SetBackColor(min <= h && h <= max ? ui::Yellow : f.FarbeAusserhalb);
}

QString LevelText(std::int32_t art, std::int32_t e1, std::int32_t e2) {
    if (art == 1)
        return u"Bereich unten Ebene "_s + N(e1);
    if (art == 2)
        return u"Bereich oben Ebene "_s + N(e2);
    return u"Ebene 1"_s;
}

// Entry of every call: range colours, pointers at the range's ends, rows 1 and 2.
QCoro::Task<> Enter(frmVelmoraq& f, std::int32_t min, std::int32_t max, std::int32_t art,
                    std::int32_t e1, std::int32_t e2) {
    ColourRange(f, min, max);
    Mittig(f.lblZeiger[0], f.lblElement[min]);
    Mittig(f.lblZeiger[1], f.lblElement[max < 0 ? 0 : max]);
    Wert1(f, 2, u"unten = ?"_s);
    Wert2(f, 2, u"oben = ?"_s);
    Meldung(f, 2, u"pivot = ?"_s);
    Meldung(f, 1, LevelText(art, e1, e2));
    co_await Markiere(f, 1, u"min = "_s + N(min + 1), u"max = "_s + N(max + 1));
    // Row 2 costs a pause only when the user wants to stop there.
    if (f.chkStop[2].Value() == 1)
        co_await Markiere(f, 2, QString(), QString());
}

// Pivot from the middle of the range, start of both searches.
QCoro::Task<> Start(frmVelmoraq& f, Partition& p) {
    const std::int32_t m = (p.min + p.max) / 2;
    p.pivot = f.Daten[m];
    f.run.Calls.ChoosePivot(p.pivot);
    Meldung(f, 4, u"Mitte bei "_s + N(m + 1));
    co_await Markiere(f, 4, u"pivot = "_s + N(m + 1) + u": "_s + N(p.pivot), QString());
    Mittig(f.lblMerk, f.lblElement[m]);
    f.lblMerk.SetCaption(u"pivot\r\n"_s + N(p.pivot));
    p.unten = p.min;
    co_await Markiere(f, 5, u"unten = "_s + N(p.unten + 1), QString());
    p.oben = p.max;
    co_await Markiere(f, 6, u"oben = "_s + N(p.oben + 1), QString());
    co_await Markiere(f, 7, u"unten <= oben !"_s, u"Start !"_s);
}

// Rows 8 to 10: unten moves up to the first value not below the pivot.
QCoro::Task<> SearchUp(frmVelmoraq& f, Partition& p) {
    const QString pivotText = u"pivot : "_s + N(p.pivot);
    QString sign;
    if (f.Daten[p.unten] < p.pivot) {
        Meldung(f, 8, u"Suchen starten"_s);
        sign = u" <"_s;
    } else {
        Meldung(f, 8, u"bereits gefunden!"_s);
        sign = u" >="_s;
    }
    co_await Markiere(f, 8, ZeigerWert(f, u"unten = "_s, p.unten) + sign, pivotText);
    while (Compared(f, f.Daten[p.unten] < p.pivot)) {
        Mittig(f.lblZeiger[0], f.lblElement[p.unten]);
        Meldung(f, 8, u"weitersuchen!"_s);
        Meldung(f, 9, u">> unten = "_s + N(p.unten + 2));
        co_await Markiere(f, 9, ZeigerWert(f, u"unten = "_s, p.unten) + u" <"_s, pivotText);
        p.unten += 1;
    }
    Mittig(f.lblZeiger[0], f.lblElement[p.unten]);
    Meldung(f, 10, u"Gefunden!"_s);
    co_await Markiere(f, 10, ZeigerWert(f, u"unten = "_s, p.unten), u" "_s);
    Meldung(f, 8, u"Falsch, Suche beendet!"_s);
}

// Rows 11 to 13: oben moves down to the first value not above the pivot.
QCoro::Task<> SearchDown(frmVelmoraq& f, Partition& p) {
    const QString pivotText = u"pivot : "_s + N(p.pivot);
    Mittig(f.lblZeiger[1], f.lblElement[p.oben]);
    Meldung(f, 11, u" "_s);
    LoescheZeilen(f, 12, 13);
    QString sign;
    if (f.Daten[p.oben] > p.pivot) {
        Meldung(f, 11, u"Suchen starten"_s);
        sign = u" >"_s;
    } else {
        Meldung(f, 11, u"bereits gefunden"_s);
        sign = u" <="_s;
    }
    co_await Markiere(f, 11, ZeigerWert(f, u"oben = "_s, p.oben) + sign, pivotText);
    while (Compared(f, f.Daten[p.oben] > p.pivot)) {
        Mittig(f.lblZeiger[1], f.lblElement[p.oben]);
        Meldung(f, 11, u"weitersuchen!"_s);
        Meldung(f, 12, u">> oben = "_s + N(p.oben));
        co_await Markiere(f, 12, ZeigerWert(f, u"oben = "_s, p.oben) + u" >"_s, pivotText);
        p.oben -= 1;
    }
    Mittig(f.lblZeiger[1], f.lblElement[p.oben]);
    Meldung(f, 13, u"Gefunden!"_s);
    co_await Markiere(f, 13, ZeigerWert(f, u"oben = "_s, p.oben), u" "_s);
    Meldung(f, 11, u"Falsch, Suche beendet!"_s);
}

void CaptionPointers(frmVelmoraq& f, const QString& lower, const QString& upper) {
    f.lblZeiger[0].SetCaption(lower);
    f.lblZeiger[1].SetCaption(upper);
}

// Rows 14 to 16: exchange the two found values unless they are equal, then step past them.
QCoro::Task<> SwapStep(frmVelmoraq& f, Partition& p) {
    Meldung(f, 14, p.unten <= p.oben ? u"Wahr!"_s : u"Falsch!"_s);
    co_await Markiere(f, 14, u"unten = "_s + N(p.unten + 1), u"oben ="_s + N(p.oben + 1));
    if (p.unten > p.oben)
        co_return;
    const bool equal = f.Daten[p.unten] == f.Daten[p.oben];
    if (equal) {
        Meldung(f, 15, u"Tausch nicht nötig"_s);
        CaptionPointers(f, u"Ok !"_s, u"Ok !"_s);
    } else {
        CaptionPointers(f, u"==> !"_s, u"<== !"_s);
        Meldung(f, 15, u"Tausch!"_s);
    }
    co_await Markiere(f, 15, u"unten ("_s + N(p.unten + 1) + u") "_s + N(f.Daten[p.unten]),
                      u"mit oben ("_s + N(p.oben + 1) + u") "_s + N(f.Daten[p.oben]));
    CaptionPointers(f, u"==> !"_s, u"<== !"_s);
    Mittig(f.lblZeiger[0], f.lblElement[p.unten]);
    Mittig(f.lblZeiger[1], f.lblElement[p.oben]);
    if (!equal)
        co_await Tausche(f, f.Daten, p.unten, p.oben);
    p.unten += 1;
    p.oben -= 1;
    co_await Markiere(f, 16, u"unten = "_s + N(p.unten + 1), u"oben = "_s + N(p.oben + 1));
}

// One pass of the outer loop.
QCoro::Task<> Pass(frmVelmoraq& f, Partition& p) {
    f.run.Calls.BeginPass();
    Mittig(f.lblZeiger[0], f.lblElement[p.unten]);
    f.lblZeiger[0].SetCaption(u"< "_s + N(p.pivot) + u" ?"_s);
    Mittig(f.lblZeiger[1], f.lblElement[p.oben]);
    f.lblZeiger[1].SetCaption(u"> "_s + N(p.pivot) + u" ?"_s);
    LoescheZeilen(f, 9, 10);
    co_await SearchUp(f, p);
    co_await SearchDown(f, p);
    co_await SwapStep(f, p);
    Meldung(f, 17, u"Wiederholung?"_s);
}

// The rows of one call, from its entry to its last recursive call.
QCoro::Task<> Body(frmVelmoraq& f, std::int32_t min, std::int32_t max, std::int32_t art,
                   std::int32_t e1, std::int32_t e2) {
    co_await Enter(f, min, max, art, e1, e2);
    if (!(min < max)) {
        co_await Markiere(f, 3, u"Kein Durchlauf"_s,
                          min == max ? u"min = max!"_s : u"min > max!"_s);
        co_return;
    }
    co_await Markiere(f, 3, u"Durchlauf mit"_s, N(min + 1) + u" und "_s + N(max + 1));

    Partition p{min, max};
    co_await Start(f, p);
    while (p.unten <= p.oben)
        co_await Pass(f, p);
    f.run.Calls.Partitioned(f.Daten);

    Meldung(f, 18, u"Vorsortierung beendet!"_s);
    Meldung(f, 17, u"keine Wiederholung"_s);
    co_await Markiere(f, 18, u"unten = "_s + N(p.unten + 1), u"oben = "_s + N(p.oben + 1));
    Wert1(f, 20, u"unten = "_s + N(p.unten + 1));
    Wert2(f, 20, u"max = "_s + N(max + 1));
    Meldung(f, 19, u"Rekursions-Aufruf "_s + N(e1 + 1));
    co_await Markiere(f, 19, u"min = "_s + N(min + 1), u"oben = "_s + N(p.oben + 1));
    co_await QuickSort(f, min, p.oben, 1, e1 + 1, e2);
    co_await Markiere(f, 20, u"unten = "_s + N(p.unten + 1), u"max = "_s + N(max + 1));
    Meldung(f, 20, u"Rekursions-Aufruf "_s + N(e2 + 1));
    co_await QuickSort(f, p.unten, max, 2, e1, e2 + 1);
}

} // namespace

QCoro::Task<> QuickSort(frmVelmoraq& f, std::int32_t min, std::int32_t max, std::int32_t art,
                        std::int32_t e1, std::int32_t e2) {
    f.run.Calls.Enter(min, max);
    co_await Body(f, min, max, art, e1, e2);
    f.run.Calls.Leave();
}
