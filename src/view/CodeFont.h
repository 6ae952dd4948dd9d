// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// The code rows and their numbers in a face of characters of one width, so indentation
// shows exactly, or in the listing's designed face.
void ShowCodeFont(frmVelmoraq& f, bool monospaced);
void menAnsichtFestbreitenschrift_Click(frmVelmoraq& f);
