// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// The marked row, the range colours, the pointers, the pivot marker and the swap tiles in
// colours of at least 4.5 : 1 contrast, or as designed.
void ShowHighContrast(frmVelmoraq& f, bool high);
void menAnsichtHoherKontrast_Click(frmVelmoraq& f);
