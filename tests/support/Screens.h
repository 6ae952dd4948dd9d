// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

// Runs `test` on the offscreen screen described in tests/support/`screenFile` instead of
// the 1280 x 1024 screen every other test runs on; for a main() of its own.
int RunOnScreen(QObject& test, const char* screenFile, int argc, char** argv);
