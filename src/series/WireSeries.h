// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

// "Versuchs&reihe …" in "&Üben".
MenuRows SeriesMenuRows();

// Opens the window "Versuchsreihe", where it stood last or beside the main window, or brings it
// to the front.
void menUebenVersuchsreihe_Click(frmVelmoraq& f);
