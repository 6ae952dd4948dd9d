// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/PivotMenu.h"

#include "app/RememberedSettings.h"
#include "app/frmVelmoraq.h"
#include "listing/ShowPivotRow.h"

#include <numeric>

using namespace Qt::Literals::StringLiterals;

void menAblaufPivotRegel_Click(frmVelmoraq& f, int Index) {
    if (f.run.Running)
        return;
    f.Pivot = trace::PivotRules()[static_cast<std::size_t>(Index)].rule;
    remembered::Pivot.Save(Index);
    ShowPivotRow(f);
    ShowPivotChoice(f);
}

MenuRows PivotMenuRows() {
    // The help on the pivot marker says how each rule chooses.
    MenuRows rows = {{.item = &frmVelmoraq::menAblaufPivot,
                      .in = &frmVelmoraq::menAblauf,
                      .name = u"menAblaufPivot"_s,
                      .caption = u"P&ivot"_s,
                      .helpId = 100,
                      .kind = MenuRow::Submenu,
                      .separatorBefore = true}};
    for (const trace::PivotRuleNames& names : trace::PivotRules())
        rows.push_back({.item = &frmVelmoraq::menAblaufPivotRegel,
                        .in = &frmVelmoraq::menAblaufPivot,
                        .caption = names.menuCaption,
                        .click = menAblaufPivotRegel_Click,
                        .kind = MenuRow::Check});
    return rows;
}

void RestorePivot(frmVelmoraq& f) {
    f.Pivot = trace::PivotRules()[static_cast<std::size_t>(remembered::Pivot.Load())].rule;
    ShowPivotChoice(f);
}

void ShowPivotChoice(frmVelmoraq& f) {
    f.menAblaufPivot.SetEnabled(!f.run.Running);
    for (int i = 0; i < static_cast<int>(trace::PivotRules().size()); ++i)
        f.menAblaufPivotRegel[i].SetChecked(trace::PivotRules()[static_cast<std::size_t>(i)].rule ==
                                            f.Pivot);
}

std::vector<int> PivotMenuPlaces() {
    std::vector<int> places(trace::PivotRules().size());
    std::iota(places.begin(), places.end(), 0);
    return places;
}
