// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// The stop protocol: one Halt flag for all rows, released by "&Weiter" or by unchecking
// any stop box.
void chkStop_Click(frmVelmoraq& f, int Index);
void cmdWeiter_Click(frmVelmoraq& f);
void chkEinzel_Click(frmVelmoraq& f);
