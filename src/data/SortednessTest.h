// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// "&Testen": writes whether the row ascends (equal neighbours allowed) into lblTest.
void cmdTest_Click(frmVelmoraq& f);
