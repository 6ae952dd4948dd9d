// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/ControlHelp.h"

#include "app/frmVelmoraq.h"
#include "ui/App.h"
#include "ui/ContextHelp.h"

namespace {

// A help number of 0 opens the contents.
void ShowControlHelp(frmVelmoraq& f, int helpId) {
    f.cdlHelp.HelpFile = ui::App::HelpFile;
    if (helpId > 0) {
        f.cdlHelp.HelpCommand = ui::HelpDialog::HelpTopic;
        f.cdlHelp.HelpContext = helpId;
    } else {
        f.cdlHelp.HelpCommand = ui::HelpDialog::HelpContents;
    }
    f.cdlHelp.ShowHelp();
}

} // namespace

void WireControlHelp(frmVelmoraq& f) {
    auto* help = new ui::ContextHelp(f);
    help->ShowHelp = [&f](int helpId) { ShowControlHelp(f, helpId); };
}
