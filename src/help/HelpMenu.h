// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class frmVelmoraq;

// Opens the help file at the topic of context number ID.
void ThemenHilfe(frmVelmoraq& f, std::int32_t ID);

// The items of the "&?" menu.
void menHilfeWhatThis_Click(frmVelmoraq& f);
void menHilfeHilfe_Click(frmVelmoraq& f);
void menHilfeInhalt_Click(frmVelmoraq& f);
void menHilfeThemenWarum_Click(frmVelmoraq& f);
void menHilfeThemenAlgorithmus_Click(frmVelmoraq& f);
void menHilfeThemenStruktogramm_Click(frmVelmoraq& f);
void menHilfeThemenVBCode_Click(frmVelmoraq& f);
void menHilfeProgVelmoraq_Click(frmVelmoraq& f);
void menHilfeProgSprachen_Click(frmVelmoraq& f);
void menHilfeProgAllgemein_Click(frmVelmoraq& f);
void menHilfeProgVerbesserung_Click(frmVelmoraq& f);
void menHilfeAutor_Click(frmVelmoraq& f);
