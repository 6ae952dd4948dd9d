// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Going back in a run is a view of the past, not an undo: the window shows what it showed at
// an earlier marking, recorded in the run's timeline, while the run itself waits.

// "Schritt &zurück": while the run is held, shows the marking before the one shown.
void menAblaufZurueck_Click(frmVelmoraq& f);
// In the past, shows the next marking; after the last one, the present.
void StepForward(frmVelmoraq& f);
// Shows the present again: the run has waited while the window showed the past.
void ReturnToPresent(frmVelmoraq& f);

bool Reviewing(const frmVelmoraq& f);
// True when there is a marking before the one shown.
bool CanStepBack(const frmVelmoraq& f);
