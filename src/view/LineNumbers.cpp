// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/LineNumbers.h"

#include "app/RememberedSettings.h"
#include "app/frmVelmoraq.h"

namespace {

// The free room of the stop column: from the window's edge up to three pixels before the
// caption "Stopp" of a checked box.
constexpr double NumberLeft = 0;
constexpr double NumberWidth = 210;

// A number lies over the left end of its stop box; a click on it reaches the box.
void DesignNumber(ui::Label& number, const ui::CheckBox& stop, const ui::FontSpec& font) {
    number.Move(NumberLeft, stop.Top(), NumberWidth, stop.Height());
    number.SetTransparent(true);
    number.SetAlignment(ui::Align::Right);
    number.SetFont(font);
    number.SetClickThrough(true);
    number.SetWhatsThisHelpID(stop.WhatsThisHelpID());
}

} // namespace

void LoadLineNumbers(frmVelmoraq& f) {
    DesignNumber(f.lblZeilennummer[0], f.chkStop[0], f.txtCode[1].Font());
    f.lblZeilennummer[0].SetVisible(false);
    for (int i = 0; i <= f.LetzteZeile; ++i) {
        if (i > 0) {
            f.lblZeilennummer.Load(i);
            f.lblZeilennummer[i].SetTop(f.chkStop[i].Top());
        }
        f.lblZeilennummer[i].SetCaption(QString::number(i));
        f.lblZeilennummer[i].SetAccessibleName(QStringLiteral("Zeile %1").arg(i));
    }
}

void ShowLineNumbers(frmVelmoraq& f, bool shown) {
    // The rows that have a stop box: those with a text in the built-in listing.
    for (int i = 1; i <= f.LetzteZeile; ++i)
        f.lblZeilennummer[i].SetVisible(shown && !f.ProgrammText[i].isEmpty());
    f.menAnsichtZeilennummern.SetChecked(shown);
}

void menAnsichtZeilennummern_Click(frmVelmoraq& f) {
    const bool shown = !f.menAnsichtZeilennummern.Checked();
    ShowLineNumbers(f, shown);
    remembered::LineNumbers.Save(shown);
}
