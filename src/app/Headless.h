// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Jobs without a window: any argument besides the toolkit's options for the window asks for
// one (a worksheet, --help, a wrong option), and a job never needs a display.

// True when the arguments ask for a job without a window.
bool IsHeadlessJob(int argc, char* argv[]);

// Runs the job offscreen, whatever DISPLAY says, and returns its exit code. The toolkit's
// own messages (English) are dropped: the user reads only the program's German ones.
int RunHeadlessJob(int argc, char* argv[]);
