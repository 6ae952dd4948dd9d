// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// What's-This help, F1 and Shift+F1 on the window's controls open their topics in the
// application's help file; a control without a help number gets the contents on F1.
void WireControlHelp(frmVelmoraq& f);
