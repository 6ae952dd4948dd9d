// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

#include <vector>

class frmVelmoraq;

// "Anzahl der Zahlen": Index 0 is five numbers, Index 10 fifteen. The row keeps what fits or
// is built anew (LoadRowOfCount); a run cannot change it.
void menBearbeitenAnzahlZahlen_Click(frmVelmoraq& f, int Index);
// The submenu and its items, for the table of "&Bearbeiten".
MenuRows NumberCountMenuRows();
// The counts the submenu offers, by which the chosen one is remembered.
std::vector<int> NumberCounts();

// The count of the last session, or fifteen, with its cells; the start-up fills the row after.
void RestoreNumberCount(frmVelmoraq& f);
// Makes the row `count` numbers long (FewestNumbers to MostNumbers): the cells, index labels
// and edit boxes beyond are hidden and their places in Daten hold 0, the submenu checks the
// count, and a new count is remembered; the pointers and the pivot marker move under the row. The
// caller fills the places that were added.
void ApplyNumberCount(frmVelmoraq& f, int count);
// The pointers under the first and the last cell, the pivot marker at the middle cell.
void PlaceMarkers(frmVelmoraq& f);
