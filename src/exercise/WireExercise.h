// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

// "&Selbst sortieren" in the menu "&Üben", and how it checks: "S&ofort prüfen" or
// "Am &Ende prüfen", remembered.
MenuRows ExerciseMenuRows();
// Starts a run as "&Sortieren" does, in which the learner takes every step.
void menUebenSelbstSortieren_Click(frmVelmoraq& f);
void menUebenSofortPruefen_Click(frmVelmoraq& f);
void menUebenAmEndePruefen_Click(frmVelmoraq& f);
// Makes the action bar and the exercise, and takes the remembered choice.
void WireExercise(frmVelmoraq& f);
