// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

class frmVelmoraq;

// Switches the greying of the texts that another call or an earlier pass wrote, with its check
// mark; the colours follow at once.
void DimPastTexts(frmVelmoraq& f, bool on);
// "Ab&lauf" → "Alte Werte abblenden": switches the greying of past texts and remembers it.
void menAblaufAbblenden_Click(frmVelmoraq& f);
// The last item of "Ab&lauf".
MenuRows DimMenuRows();
