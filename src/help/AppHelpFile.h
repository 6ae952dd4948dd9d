// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// Start-up: HilfeDatei is the help file "Velmoraq.HLP" in the application folder, and it
// becomes the application's help file.
void UseHelpFileOfAppFolder(frmVelmoraq& f);
