// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/StopBoxes.h"

#include "app/frmVelmoraq.h"

// The handlers need no pump of their own: they return to the event loop at once, and a
// released run resumes from there, after the handler.

void chkStop_Click(frmVelmoraq& f, int Index) {
    auto& box = f.chkStop[Index];
    if (box.Value() != 0) {
        box.SetCaption(QStringLiteral("Stopp"));
        return;
    }
    f.Halt = false;
    box.SetCaption(QString());
    // Nothing waits any more, so there is nothing for "&Weiter" to do.
    f.cmdWeiter.SetEnabled(false);
    f.pacer.Wake();
}

void cmdWeiter_Click(frmVelmoraq& f) {
    f.Halt = false;
    f.pacer.Wake();
    f.cmdWeiter.SetEnabled(false);
}

void chkEinzel_Click(frmVelmoraq& f) {
    f.EinzelModus = f.chkEinzel.Value() == 1;
}
