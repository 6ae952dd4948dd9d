// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Shows the row's numbers in their cells, each on white. While entry is on, the edit boxes
// show the new numbers too, so what the user sees is what a run will sort.
void ShowRow(frmVelmoraq& f);

// The end of every data command: show the row, enable "&Sortieren", name the pointers.
void ShowFreshRow(frmVelmoraq& f);

// A number changed by hand: the row is no longer the one a run sorted or "&Testen" judged,
// so the verdict goes, the cells turn white and the pointers are named "min" and "max".
void ShowChangedRow(frmVelmoraq& f);
