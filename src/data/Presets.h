// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class frmVelmoraq;

// Loads `numbers` (one for every cell) as the window's numbers, as a preset does; the table
// of runs names them `name`.
void LoadNumbers(frmVelmoraq& f, const std::vector<std::int32_t>& numbers, const QString& name);

// "&Günstige Daten": 1015 down to 1001.
void menBearbeitenGuenstigeDaten_Click(frmVelmoraq& f);
// "&Ungünstige Daten": 1001..1014 ascending with the largest value, 1015, in the middle,
// where a run takes its first pivot.
void menBearbeitenUnGuenstigeDaten_Click(frmVelmoraq& f);
// "&Schlechtester Fall": a row on which the middle element is a bad pivot in nearly every
// call; the calls nest fifteen deep.
void menBearbeitenSchlechtesterFall_Click(frmVelmoraq& f);
// "&Gleiche Zahlen noch einmal": the numbers the last run started with, so the same row can
// run again with another tempo or pivot rule. Enabled once a run has ended.
void menBearbeitenGleicheZahlen_Click(frmVelmoraq& f);
