// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Puts row 4 of the language on show, for the rule `f.Pivot`, into `txtCode(4)`. Called when
// the rule or the language changes.
void ShowPivotRow(frmVelmoraq& f);
