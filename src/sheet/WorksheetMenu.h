// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/Worksheet.h"

class frmVelmoraq;

// The worksheet for the numbers in the row and the listing on show. During a run it is for
// the numbers the run started with.
sheet::Worksheet WorksheetOf(const frmVelmoraq& f);

// "&Datei" / "&Arbeitsblatt …": a print preview of that worksheet, which can be printed or
// saved as PDF.
void menDateiArbeitsblatt_Click(frmVelmoraq& f);
