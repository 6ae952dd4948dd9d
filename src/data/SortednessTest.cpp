// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SortednessTest.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"

#include <algorithm>

void cmdTest_Click(frmVelmoraq& f) {
    const bool sorted = std::is_sorted(f.Daten.begin(), f.Daten.end());
    ShowTestResult(f,
                   sorted ? QStringLiteral("Sortierung Ok!") : QStringLiteral("Nicht sortiert!"));
}
