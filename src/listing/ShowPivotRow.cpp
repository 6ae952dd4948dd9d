// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/ShowPivotRow.h"

#include "app/frmVelmoraq.h"
#include "listing/PivotRow.h"

namespace {

// The language on show is the checked item of the language menu.
int LanguageOnShow(frmVelmoraq& f) {
    for (int k = 1; k <= f.menProgrammTextSprache.UBound(); ++k)
        if (f.menProgrammTextSprache[k].Checked())
            return k;
    return 0;
}

} // namespace

void ShowPivotRow(frmVelmoraq& f) {
    const QString row = LanguageOnShow(f) == 0
                            ? CodeRowFour(f.Pivot)
                            : CodeRowFour(f.CodeZeilen[4], f.PivotRowsOfLanguage, f.Pivot);
    f.txtCode[4].SetText(row);
}
