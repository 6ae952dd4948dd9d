// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

#include <vector>

class frmVelmoraq;

// "P&ivot": Index 0 "Mitte" to 4 "Zufällig", in the order of trace::PivotRules(). The rule
// holds from the next run on; row 4 of the listing shows it at once.
void menAblaufPivotRegel_Click(frmVelmoraq& f, int Index);
// The submenu and its items, for the table of "Ab&lauf".
MenuRows PivotMenuRows();
// The rule of the last session, or "Mitte"; the listing shows it once its rows are loaded.
void RestorePivot(frmVelmoraq& f);
// The check mark on the rule in force; the rule cannot change during a run.
void ShowPivotChoice(frmVelmoraq& f);
// The places of the rules in the submenu, by which the chosen one is remembered.
std::vector<int> PivotMenuPlaces();
