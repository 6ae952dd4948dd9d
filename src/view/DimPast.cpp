// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/DimPast.h"

#include "app/RememberedSettings.h"
#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "trace/PastTexts.h"

using namespace Qt::Literals::StringLiterals;

void DimPastTexts(frmVelmoraq& f, bool on) {
    f.run.dim = on;
    f.menAblaufAbblenden.SetChecked(on);
    trace::RepaintPastTexts(f.run.stage, on);
    if (!Reviewing(f))
        ShowListingRows(f, f.run.stage);
}

void menAblaufAbblenden_Click(frmVelmoraq& f) {
    DimPastTexts(f, !f.run.dim);
    remembered::DimPastTexts.Save(f.run.dim);
}

MenuRows DimMenuRows() {
    return {{.item = &frmVelmoraq::menAblaufAbblenden,
             .in = &frmVelmoraq::menAblauf,
             .name = u"menAblaufAbblenden"_s,
             .caption = u"Alte Werte abblenden"_s,
             .click = Handler(menAblaufAbblenden_Click),
             .kind = MenuRow::Check}};
}
