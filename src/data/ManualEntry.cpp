// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/ManualEntry.h"

#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "data/DataRow.h"
#include "data/EnteredNumber.h"
#include "ui/MessageBox.h"

namespace {

// The one character besides the digits that the key press handler lets through, so a box can be
// emptied one character at a time.
constexpr int Backspace = 8;

// Only the first NumberCount places swap their cell for an edit box, each starting with its stored
// number. The caption and the menu check then offer to lock entry again.
void ShowEditBoxes(frmVelmoraq& f) {
    f.chkFreigabe.SetCaption(QStringLiteral("&Eingabe sperren"));
    f.menBearbeitenFreigeben.SetChecked(true);
    for (int i = 0; i < f.NumberCount; ++i) {
        f.lblElement[i].SetVisible(false);
        f.txtElement[i].SetVisible(true);
        f.txtElement[i].SetText(QString::number(f.Daten[i]));
    }
}

// The cells take their numbers from Daten, which by now holds every number the boxes accepted.
// Sorting is enabled by both its button and its menu item.
void ShowNumberCells(frmVelmoraq& f) {
    f.chkFreigabe.SetCaption(QStringLiteral("&Eingabe freigeben"));
    f.menBearbeitenFreigeben.SetChecked(false);
    for (int i = 0; i < f.NumberCount; ++i) {
        f.lblElement[i].SetVisible(true);
        f.txtElement[i].SetVisible(false);
        f.lblElement[i].SetCaption(QString::number(f.Daten[i]));
    }
    f.cmdSort.SetEnabled(true);
    f.menBearbeitenSortieren.SetEnabled(true);
}

// The selection runs from 0 over the whole text, so "1007" selects four characters.
void SelectWholeText(ui::TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
}

} // namespace

// Typed numbers end the last run's timeline: the window shows the present before the boxes.
void chkFreigabe_Click(frmVelmoraq& f) {
    // Value 1 means entry on; any other value brings the cells back.
    if (f.chkFreigabe.Value() == 1) {
        CloseTimeline(f);
        ShowEditBoxes(f);
    } else
        ShowNumberCells(f);
}

// The menu's check mark decides the direction: checked turns entry off with value 0, unchecked
// turns it on with 1. The mark and the box value are set together, so both show the same state.
void menBearbeitenFreigeben_Click(frmVelmoraq& f) {
    if (f.menBearbeitenFreigeben.Checked()) {
        f.menBearbeitenFreigeben.SetChecked(false);
        f.chkFreigabe.SetValue(0);
    } else {
        f.menBearbeitenFreigeben.SetChecked(true);
        f.chkFreigabe.SetValue(1);
    }
}

// Setting KeyAscii to 0 drops the key, so "-" or "." never reach the box. Text that arrives
// another way is left to txtElement_Change.
void txtElement_KeyPress(frmVelmoraq&, int, int& KeyAscii) {
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != Backspace)
        KeyAscii = 0;
}

void txtElement_GotFocus(frmVelmoraq& f, int Index) {
    SelectWholeText(f.txtElement[Index]);
}

// The early return for an unchanged number ends the extra Change that the reset below raises, so
// that pass does nothing more.
void txtElement_Change(frmVelmoraq& f, int Index) {
    ui::TextBox& box = f.txtElement[Index];
    if (const auto number = EnteredNumber(box.Text())) {
        if (f.Daten[Index] == *number)
            return;
        // Any real change marks the row as typed by hand. A later count change then keeps its
        // first numbers instead of rebuilding a preset.
        f.run.NumbersSource = QStringLiteral("eigene Zahlen");
        f.Daten[Index] = *number;
        ShowChangedRow(f);
        return;
    }
    ui::MsgBox(QStringLiteral("Bitte nur Zahlen eingeben!"), ui::MsgIcon::Information,
               QStringLiteral("Fehler!"));
    // Raises Change once more, which stores the same number again.
    box.SetText(QString::number(f.Daten[Index]));
    // The number that came back is selected, so the next key replaces it.
    SelectWholeText(box);
}
