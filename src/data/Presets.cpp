#include "data/Presets.h"

#include "app/frmVelmoraq.h"
#include "data/DataRow.h"
#include "data/Shuffle.h"
#include "trace/ListingRows.h"

namespace {

void FillFavourable(frmVelmoraq& f) {
    for (int i = 0; i <= 14; ++i)
        f.Daten[i] = 1015 - i;
}

void FillUnfavourable(frmVelmoraq& f) {
    f.Daten[0] = 1015;
    for (int i = 1; i <= 14; ++i)
        f.Daten[i] = 1000 + i;
    UmTauschen(f.Daten[0], f.Daten[7]);
}

void LoadPreset(frmVelmoraq& f, void (*fill)(frmVelmoraq&)) {
    f.lblTest.SetCaption(QString());
    fill(f);
    ShowFreshRow(f);
    LoescheZeilen(f, 1, f.LetzteZeile);
}

} // namespace

void menBearbeitenGuenstigeDaten_Click(frmVelmoraq& f) {
    LoadPreset(f, FillFavourable);
}

void menBearbeitenUnGuenstigeDaten_Click(frmVelmoraq& f) {
    LoadPreset(f, FillUnfavourable);
}
