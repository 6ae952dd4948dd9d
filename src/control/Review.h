// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Going back in a run is a view of the past, not an undo: the window shows what it showed at
// an earlier marking, recorded in the run's timeline, while the run itself waits or has ended.
//
// Positions on the timeline: 0 up to PresentPosition() - 1 are the markings to look back at,
// PresentPosition() is the present. When the present looks exactly like the last marking, it
// takes that marking's place.

// "Schritt &zurück": while the timeline is open, shows the marking before the one shown.
void menAblaufZurueck_Click(frmVelmoraq& f);
// In the past, shows the next marking; after the last one, the present.
void StepForward(frmVelmoraq& f);
// Shows the present again: the run has waited while the window showed the past.
void ReturnToPresent(frmVelmoraq& f);
// Shows the marking at `position`, or the present from PresentPosition() on, the way
// "Schritt &zurück" shows a marking.
void ShowPosition(frmVelmoraq& f, int position);
// Shows the first marking at which the call with index `call` in the call tree had begun.
void ShowFirstMarkingOfCall(frmVelmoraq& f, int call);
// The numbers are about to change or a new run starts: the window shows the present, and the
// last run's timeline is closed.
void CloseTimeline(frmVelmoraq& f);

bool Reviewing(const frmVelmoraq& f);
// True while the timeline can be looked at: the run is held, or it has ended and its numbers
// are unchanged.
bool TimelineOpen(const frmVelmoraq& f);
// True when there is a marking before the one shown.
bool CanStepBack(const frmVelmoraq& f);
int PresentPosition(const frmVelmoraq& f);
int ShownPosition(const frmVelmoraq& f);
