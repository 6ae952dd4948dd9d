// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

class frmVelmoraq;

// The menu "Ab&lauf": a run can be paused and resumed, carried out one marking at a time,
// finished at once, and paced at five tempos.

// "&Pause" halts the run at once; "&Fortsetzen" goes on exactly there, from the past by way
// of the present.
void menAblaufPause_Click(frmVelmoraq& f);
// "&Nächster Schritt": in the past, the next marking; else the run goes on to its next
// marking and pauses there. At a stop it goes on as "&Weiter" does.
void menAblaufSchritt_Click(frmVelmoraq& f);
// "Bis zum &Ende": the run finishes at once, without pauses, animation or stops.
void menAblaufEnde_Click(frmVelmoraq& f);
// A run still going when the window closes is finished on the spot, so nothing of it is left
// suspended.
void FinishRunNow(frmVelmoraq& f);
// "&Tempo": Index 0 "Sehr langsam" to 4 "Sehr schnell".
void menAblaufTempoStufe_Click(frmVelmoraq& f, int Index);

// The choices of "&Tempo", by the pause of a marked row; "Normal" is the designed pace.
struct Tempo {
    const char* caption;
    int rowMs;
};
inline constexpr std::array<Tempo, 5> Tempos = {{{"Sehr langsam", 3000},
                                                 {"Langsam", 1600},
                                                 {"Normal", 800},
                                                 {"Schnell", 300},
                                                 {"Sehr schnell", 100}}};
// The pauses of the tempos, by which the chosen one is remembered.
std::vector<int> TempoPauses();
// Takes the remembered tempo.
void RestoreTempo(frmVelmoraq& f);

// Followers of the run: a new timeline at the start, a record and the end of a step at
// each marking, and plain pacing at the end.
void RunStarted(frmVelmoraq& f);
void RunMarked(frmVelmoraq& f, int z);
void RunFinished(frmVelmoraq& f);
// A run that is released goes on in the present.
void RunHeldOrReleased(frmVelmoraq& f);

// Enables the items as the run allows, names the pause item, checks the tempo and says in
// the steering band and the window title when the run is paused or the window shows the past.
void ShowRunControls(frmVelmoraq& f);
