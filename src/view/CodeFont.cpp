// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/CodeFont.h"

#include "app/RememberedSettings.h"
#include "app/frmVelmoraq.h"

namespace {

const ui::FontSpec ListingFont{9.75, false};
// A little smaller than the listing's face: 86 characters fill the code column.
const ui::FontSpec CodeFont{9, false, true};

} // namespace

void ShowCodeFont(frmVelmoraq& f, bool monospaced) {
    const ui::FontSpec font = monospaced ? CodeFont : ListingFont;
    // The header row keeps its face: it names the language, it is no code.
    for (int i = 1; i <= f.LetzteZeile; ++i) {
        f.txtCode[i].SetFont(font);
        f.lblZeilennummer[i].SetFont(font);
    }
    f.menAnsichtFestbreitenschrift.SetChecked(monospaced);
}

void menAnsichtFestbreitenschrift_Click(frmVelmoraq& f) {
    const bool monospaced = !f.menAnsichtFestbreitenschrift.Checked();
    ShowCodeFont(f, monospaced);
    remembered::CodeFont.Save(monospaced);
}
