// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/frmVelmoraq.h"
#include "calls/Placement.h"

// The main window's areas as the window "Aufrufe" must respect them, at the present zoom and
// without a docked panel.
calls::MainAreas MainAreasOf(const frmVelmoraq& f);
// Shows "Aufrufe" where the user left it, when that place is still on the screen and clear of
// the value and message columns and the buttons; else where `calls::PlaceCalls` says.
void ShowCalls(frmVelmoraq& f);
// Hides "Aufrufe"; a docked panel gives its room back.
void HideCalls(frmVelmoraq& f);
// Remembers where the window of its own stands.
void RememberCallsPlace(const frmVelmoraq& f);
