// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Shutdown.h"

#include "ui/App.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;

void cmdEnde_Click(frmVelmoraq&) {
    ui::App::End();
}

void menDateiBeenden_Click(frmVelmoraq&) {
    ui::App::End();
}

void Form_QueryUnload(frmVelmoraq&, int& Cancel, int) {
    // Zero lets the close go ahead, and the program then ends at once.
    Cancel = 0;
    ui::App::End();
}

MenuRows ShutdownMenuRows() {
    return {{.item = &frmVelmoraq::menDateiBeenden,
             .in = &frmVelmoraq::menDatei,
             .name = u"menDateiBeenden"_s,
             .caption = u"&Beenden"_s,
             .click = Handler(menDateiBeenden_Click),
             .separatorBefore = true}};
}

void WireShutdown(frmVelmoraq& f) {
    // Only the button is wired here; "&Beenden" gets its handler through ShutdownMenuRows and
    // MakeMenuItems.
    f.cmdEnde.Click = [&f] { cmdEnde_Click(f); };
}
