// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Writes the built-in listing as "Allgemein.PLO" into the application folder, then offers
// every language file (*.PLC) found there in the "&Programmtext" menu.
void SprachDateienSuchen(frmVelmoraq& f);
