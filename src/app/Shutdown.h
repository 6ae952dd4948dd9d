// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// "E&xit" (also Esc), "&Beenden" and the close box end the program at once.
void cmdEnde_Click(frmVelmoraq& f);
void menDateiBeenden_Click(frmVelmoraq& f);
void Form_QueryUnload(frmVelmoraq& f, int& Cancel, int UnloadMode);
// "&Beenden", the last item of "&Datei".
MenuRows ShutdownMenuRows();
void WireShutdown(frmVelmoraq& f);
