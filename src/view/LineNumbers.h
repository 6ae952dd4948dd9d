// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Start-up: one row number in the stop column beside each stop box, hidden.
void LoadLineNumbers(frmVelmoraq& f);
// Shows or hides the numbers of the rows 1 to 22 and 24 to 29.
void ShowLineNumbers(frmVelmoraq& f, bool shown);
void menAnsichtZeilennummern_Click(frmVelmoraq& f);
