// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// "Ab&lauf" → "&Aufrufe": opens the window "Aufrufe" or closes it.
void menAblaufAufrufe_Click(frmVelmoraq& f);
// "Ab&lauf" → "Alte Werte abblenden": switches the greying of past texts.
void menAblaufAbblenden_Click(frmVelmoraq& f);
// Switches the greying of the texts that another call or an earlier pass wrote, with its check
// mark; the colours follow at once.
void DimPastTexts(frmVelmoraq& f, bool on);

// The last items of "Ab&lauf", after a separator, one row each.
MenuRows CallsMenuRows();
// The window "Aufrufe" follows its item, and past texts are greyed as the user left them.
void WireCalls(frmVelmoraq& f);
