#include "trace/ListingRows.h"

#include "app/frmVelmoraq.h"
#include "ui/Twips.h"

void Meldung(frmVelmoraq& f, int z, const QString& t) {
    f.txtEbene[z].SetText(t);
}

void Wert1(frmVelmoraq& f, int z, const QString& t) {
    if (!t.isEmpty())
        f.txtErg1[z].SetText(t);
}

void Wert2(frmVelmoraq& f, int z, const QString& t) {
    if (!t.isEmpty())
        f.txtErg2[z].SetText(t);
}

void LoescheZeilen(frmVelmoraq& f, int first, int last) {
    const QString blank = QStringLiteral(" ");
    for (int z = first; z <= last; ++z) {
        Wert1(f, z, blank);
        Wert2(f, z, blank);
        Meldung(f, z, blank);
    }
}

QString ZeigerWert(const frmVelmoraq& f, const QString& prefix, std::int32_t p) {
    return prefix + QString::number(p + 1) + QStringLiteral(" : ") + QString::number(f.Daten[p]);
}

void Mittig(ui::Label& erstes, const ui::Label& zweites) {
    erstes.SetLeft(zweites.Left() + ui::Round(zweites.Width()) / 2 - ui::Round(erstes.Width()) / 2);
}
