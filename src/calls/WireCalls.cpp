// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/WireCalls.h"

#include "app/frmVelmoraq.h"
#include "calls/CallsWindow.h"
#include "calls/ShowCalls.h"
#include "ui/Presentation.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

void menAblaufAufrufe_Click(frmVelmoraq& f) {
    if (f.menAblaufAufrufe.Checked()) {
        HideCalls(f);
        f.menAblaufAufrufe.SetChecked(false);
        return;
    }
    ShowCalls(f);
    f.menAblaufAufrufe.SetChecked(true);
}

MenuRows CallsMenuRows() {
    return {{.item = &F::menAblaufAufrufe,
             .in = &F::menAblauf,
             .name = u"menAblaufAufrufe"_s,
             .caption = u"&Aufrufe"_s,
             .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_A},
             .click = Handler(menAblaufAufrufe_Click),
             .kind = Row::Check,
             .separatorBefore = true}};
}

void WireCalls(frmVelmoraq& f) {
    // The key also closes the window when it has the keyboard.
    f.frmAufrufe->addAction(f.menAblaufAufrufe.action());
    QObject::connect(f.frmAufrufe, &calls::CallsWindow::Closed, &f, [&f] {
        HideCalls(f);
        f.menAblaufAufrufe.SetChecked(false);
    });
    QObject::connect(f.frmAufrufe, &calls::CallsWindow::PlaceSettled, &f,
                     [&f] { RememberCallsPlace(f); });
    // "Aufrufe" follows "Hoher Kontrast", and after a new zoom it finds its place anew once
    // the main window has its new size and place.
    QObject::connect(f.menAnsichtHoherKontrast.action(), &QAction::toggled, f.frmAufrufe,
                     &calls::CallsWindow::ShowHighContrast);
    QObject::connect(
        &ui::Presentation::Instance(), &ui::Presentation::ZoomChanged, &f,
        [&f] {
            if (f.frmAufrufe->isVisible())
                ShowCalls(f);
        },
        Qt::QueuedConnection);
}
