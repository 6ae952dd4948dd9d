// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/WireCalls.h"

#include "app/RememberedSettings.h"
#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "calls/CallsWindow.h"
#include "control/Review.h"
#include "trace/PastTexts.h"

#include <QAction>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

namespace {

// The lowest pixel of the element row, pivot marker and pointers included, on the screen.
int ElementRowBottom(const frmVelmoraq& f) {
    int bottom = 0;
    for (const ui::Label* label : {&f.lblMerk, &f.lblZeiger[0], &f.lblZeiger[1]}) {
        const QWidget* widget = label->widget();
        bottom = std::max(bottom, widget->mapToGlobal(QPoint(0, widget->height() - 1)).y());
    }
    return bottom;
}

} // namespace

void menAblaufAufrufe_Click(frmVelmoraq& f) {
    if (f.menAblaufAufrufe.Checked()) {
        f.frmAufrufe->hide();
        f.menAblaufAufrufe.SetChecked(false);
        return;
    }
    // The window's frame is not known before it is shown; the main window's is like it.
    const QSize decoration = f.frameGeometry().size() - f.geometry().size();
    f.frmAufrufe->ShowBeside(f.frameGeometry(), decoration, ElementRowBottom(f),
                             f.screen()->availableGeometry());
    f.menAblaufAufrufe.SetChecked(true);
}

void menAblaufAbblenden_Click(frmVelmoraq& f) {
    DimPastTexts(f, !f.run.dim);
    remembered::DimPastTexts.Save(f.run.dim);
}

void DimPastTexts(frmVelmoraq& f, bool on) {
    f.run.dim = on;
    f.menAblaufAbblenden.SetChecked(on);
    trace::RepaintPastTexts(f.run.stage, on);
    if (!Reviewing(f))
        ShowListingRows(f, f.run.stage);
}

MenuRows CallsMenuRows() {
    return {{.item = &F::menAblaufAufrufe,
             .in = &F::menAblauf,
             .name = u"menAblaufAufrufe"_s,
             .caption = u"&Aufrufe"_s,
             .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_A},
             .click = Handler(menAblaufAufrufe_Click),
             .kind = Row::Check,
             .separatorBefore = true},
            {.item = &F::menAblaufAbblenden,
             .in = &F::menAblauf,
             .name = u"menAblaufAbblenden"_s,
             .caption = u"Alte Werte abblenden"_s,
             .click = Handler(menAblaufAbblenden_Click),
             .kind = Row::Check}};
}

void WireCalls(frmVelmoraq& f) {
    // The key also closes the window when it has the keyboard.
    f.frmAufrufe->addAction(f.menAblaufAufrufe.action());
    QObject::connect(f.frmAufrufe, &calls::CallsWindow::Closed, &f,
                     [&f] { f.menAblaufAufrufe.SetChecked(false); });
    f.run.dim = remembered::DimPastTexts.Load();
    f.menAblaufAbblenden.SetChecked(f.run.dim);
}
