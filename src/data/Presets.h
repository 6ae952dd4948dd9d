// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class frmVelmoraq;

// Loads `numbers` (5 to 15 of them) as the window's numbers, as a preset does; the table
// of runs names them `name`.
void LoadNumbers(frmVelmoraq& f, const std::vector<std::int32_t>& numbers, const QString& name);

// "&Günstige Daten": the numbers 1001 to 1000 + n in descending order (1015 down to 1001).
void menBearbeitenGuenstigeDaten_Click(frmVelmoraq& f);
// "&Ungünstige Daten": 1001 to 999 + n ascending with the largest value, 1000 + n, in the
// middle, where a run takes its first pivot.
void menBearbeitenUnGuenstigeDaten_Click(frmVelmoraq& f);
// "&Schlechtester Fall": a row on which the middle element makes the searches compare as often
// as they can; with fifteen numbers it is the largest or the smallest number of its range in
// every call that partitions, and the calls nest fifteen deep.
void menBearbeitenSchlechtesterFall_Click(frmVelmoraq& f);
// "&Beispiel aus der Hilfe": the seven numbers 6 2 9 5 1 8 3 of the help's worked example,
// so a run shows the steps the help explains.
void menBearbeitenBeispiel_Click(frmVelmoraq& f);
// "&Gleiche Zahlen noch einmal": the numbers the last run started with, so the same row can
// run again with another tempo or pivot rule. Enabled once a run has ended.
void menBearbeitenGleicheZahlen_Click(frmVelmoraq& f);

// "Anzahl der Zahlen" changed to `count`: a preset built for any n ("Günstige Daten",
// "Ungünstige Daten", "Schlechtester Fall") is built anew for `count`; any other row keeps
// its first numbers, and added places take the smallest numbers from 1001 (or from the row's
// smallest, when it is smaller) that the row does not hold yet, so different numbers stay
// different.
void LoadRowOfCount(frmVelmoraq& f, int count);
