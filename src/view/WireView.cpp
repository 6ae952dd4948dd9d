// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/WireView.h"

#include "app/RememberedSettings.h"
#include "view/Accessibility.h"
#include "view/CodeFont.h"
#include "view/DimPast.h"
#include "view/HighContrast.h"
#include "view/LineNumbers.h"
#include "view/Zoom.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

MenuRows ViewMenuRows() {
    MenuRows rows = {{.item = &F::menAnsicht,
                      .name = u"menAnsicht"_s,
                      .caption = u"&Ansicht"_s,
                      .helpId = 120,
                      .kind = Row::Submenu},
                     {.item = &F::menAnsichtVergroessern,
                      .in = &F::menAnsicht,
                      .name = u"menAnsichtVergroessern"_s,
                      .caption = u"Vergrößern"_s,
                      .keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
                      .click = Handler(menAnsichtVergroessern_Click)},
                     {.item = &F::menAnsichtVerkleinern,
                      .in = &F::menAnsicht,
                      .name = u"menAnsichtVerkleinern"_s,
                      .caption = u"Verkleinern"_s,
                      .keys = {Qt::CTRL | Qt::Key_Minus},
                      .click = Handler(menAnsichtVerkleinern_Click)},
                     {.item = &F::menAnsichtNormalgroesse,
                      .in = &F::menAnsicht,
                      .name = u"menAnsichtNormalgroesse"_s,
                      .caption = u"Normalgröße"_s,
                      .keys = {Qt::CTRL | Qt::Key_0},
                      .click = Handler(menAnsichtNormalgroesse_Click)}};
    for (const ZoomStep& step : ZoomSteps)
        rows.push_back(
            {.item = step.item,
             .in = &F::menAnsicht,
             .name = u"menAnsichtZoom%1"_s.arg(step.percent),
             .caption = u"%1 %"_s.arg(step.percent),
             .click = [percent = step.percent](F& f, int) { menAnsichtZoom_Click(f, percent); },
             .kind = Row::Check,
             .separatorBefore = &step == &ZoomSteps.front()});
    rows.push_back({.item = &F::menAnsichtZeilennummern,
                    .in = &F::menAnsicht,
                    .name = u"menAnsichtZeilennummern"_s,
                    .caption = u"Zeilennummern"_s,
                    .click = Handler(menAnsichtZeilennummern_Click),
                    .kind = Row::Check,
                    .separatorBefore = true});
    rows.push_back({.item = &F::menAnsichtHoherKontrast,
                    .in = &F::menAnsicht,
                    .name = u"menAnsichtHoherKontrast"_s,
                    .caption = u"Hoher Kontrast"_s,
                    .click = Handler(menAnsichtHoherKontrast_Click),
                    .kind = Row::Check});
    rows.push_back({.item = &F::menAnsichtFestbreitenschrift,
                    .in = &F::menAnsicht,
                    .name = u"menAnsichtFestbreitenschrift"_s,
                    .caption = u"Programmtext in Festbreitenschrift"_s,
                    .click = Handler(menAnsichtFestbreitenschrift_Click),
                    .kind = Row::Check});
    return rows;
}

void StartView(frmVelmoraq& f) {
    NameForAssistiveTechnology(f);
    LoadLineNumbers(f);
    ShowLineNumbers(f, remembered::LineNumbers.Load());
    ShowHighContrast(f, remembered::HighContrast.Load());
    ShowCodeFont(f, remembered::CodeFont.Load());
    DimPastTexts(f, remembered::DimPastTexts.Load());
    RestoreZoom(f);
}
