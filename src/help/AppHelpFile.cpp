// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/AppHelpFile.h"

#include "app/frmVelmoraq.h"
#include "common/PfadDatei.h"
#include "ui/App.h"

void UseHelpFileOfAppFolder(frmVelmoraq& f) {
    f.HilfeDatei = PfadDatei(f.AppPath, QStringLiteral("Velmoraq.HLP"));
    ui::App::HelpFile = f.HilfeDatei;
}
