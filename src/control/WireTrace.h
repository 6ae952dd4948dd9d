// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Wires the run's buttons, stop boxes and menu item to their handlers, and the window to the
// run it shows.
void WireTrace(frmVelmoraq& f);
