// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Switches manual entry on or off as chkFreigabe now stands: edit boxes over the cells
// while on, the cells with the stored numbers and "&Sortieren" enabled when off.
void chkFreigabe_Click(frmVelmoraq& f);
// The menu item "&Eingabe Freigabe" flips the switch.
void menBearbeitenFreigeben_Click(frmVelmoraq& f);

// Lets digits and backspace through; every other character is dropped silently.
void txtElement_KeyPress(frmVelmoraq& f, int Index, int& KeyAscii);
// Selects the whole text, so typing replaces the number.
void txtElement_GotFocus(frmVelmoraq& f, int Index);
// Stores a number at once; anything else is refused with a message and the last
// stored number comes back.
void txtElement_Change(frmVelmoraq& f, int Index);
