// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"
#include "app/frmVelmoraq.h"

// The user chose item `Index` of the "&Programmtext" menu: its language's texts replace
// the code texts of the listing, row 4 for the pivot rule of the runs; item 0 brings back the
// built-in listing.
void menProgrammTextSprache_Click(frmVelmoraq& f, int Index);

// "&Programmtext" with its item for the built-in listing, one row each.
MenuRows ListingMenuRows();
// Lets the language menu scroll when it holds more items than the screen shows.
void WireListing(frmVelmoraq& f);
