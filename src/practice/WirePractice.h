// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MenuTable.h"

// The menu "&Üben": "&Vorhersagen" and the kinds of question in "&Fragen zu", both
// remembered.
MenuRows PracticeMenuRows();
void menUebenVorhersagen_Click(frmVelmoraq& f);
void menUebenFragenArt_Click(frmVelmoraq& f, int Index);
// Makes the question bar and the marks on the cells, and takes the remembered choices.
void WirePractice(frmVelmoraq& f);
