// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/HighContrast.h"

#include "app/RememberedSettings.h"
#include "app/frmVelmoraq.h"
#include "ui/Colour.h"
#include "ui/Presentation.h"

namespace {

constexpr std::int32_t DarkRed = 0x00000080;
constexpr std::int32_t DarkGrey = 0x00595959;
constexpr std::int32_t NearBlack = 0x00262626;

// The same meanings in colours a projector keeps apart: the marked row and the pointers
// keep their yellow writing on a dark ground, cells outside the range turn dark and the
// range stays yellow, swap tile 1 keeps the colour of the cells outside the range and
// tile 0 stays the darker one; the red captions of the check boxes darken. The pivot marker
// (light cyan on blue, 7 : 1) and the white, yellow and orange cells with black numbers need
// no change.
std::vector<ui::ColourSubstitute> HighContrastTable(const frmVelmoraq& f) {
    return {
        {{ui::Yellow, ui::Red}, {ui::Black, ui::Yellow}},             // marked row
        {{ui::Red, ui::Yellow}, {DarkRed, ui::Yellow}},               // pointers
        {{f.FarbeAusserhalb, ui::ButtonText}, {DarkGrey, ui::White}}, // outside the range
        {{f.FarbeAusserhalb, ui::White}, {DarkGrey, ui::White}},      // swap tile 1
        {{0x00808080, ui::White}, {NearBlack, ui::White}},            // swap tile 0
        {{ui::White, ui::Red}, {ui::White, DarkRed}},                 // "Einzelschritt"
        {{ui::ActiveBorder, ui::Red}, {ui::ActiveBorder, DarkRed}},   // "Stopp"
    };
}

} // namespace

void ShowHighContrast(frmVelmoraq& f, bool high) {
    ui::SetColourTable(high ? HighContrastTable(f) : std::vector<ui::ColourSubstitute>{});
    f.menAnsichtHoherKontrast.SetChecked(high);
}

void menAnsichtHoherKontrast_Click(frmVelmoraq& f) {
    const bool high = !f.menAnsichtHoherKontrast.Checked();
    ShowHighContrast(f, high);
    remembered::HighContrast.Save(high);
}
