// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

// "Versuchs&reihe …" in "&Üben".
MenuRows SeriesMenuRows();

// Opens the window "Versuchsreihe", where it stood last or beside the main window, or brings it
// to the front.
void menUebenVersuchsreihe_Click(frmVelmoraq& f);

// "In das Hauptfenster übernehmen": the searched row becomes the main window's numbers, unless
// a run is going on or the row has another count of numbers than the cells.
void TakeOverRow(frmVelmoraq& f, const std::vector<std::int32_t>& numbers, const QString& name);
