// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/SortednessTest.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"

#include <algorithm>

// std::is_sorted compares neighbouring pairs, so 1 3 3 7 passes and 3 1 fails; the verdict goes to
// ShowTestResult.
void cmdTest_Click(frmVelmoraq& f) {
    const auto numbers = RowNumbers(f);
    const bool sorted = std::is_sorted(numbers.begin(), numbers.end());
    ShowTestResult(f,
                   sorted ? QStringLiteral("Sortierung Ok!") : QStringLiteral("Nicht sortiert!"));
}
