// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// "Ab&lauf" → "&Aufrufe": opens the window "Aufrufe" or closes it.
void menAblaufAufrufe_Click(frmVelmoraq& f);

// "Ab&lauf" → "&Aufrufe", after a separator.
MenuRows CallsMenuRows();
// The window "Aufrufe" follows its item, the zoom and "Hoher Kontrast".
void WireCalls(frmVelmoraq& f);
