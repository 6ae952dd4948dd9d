// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/WireTrace.h"

#include "app/frmVelmoraq.h"
#include "control/SortRun.h"
#include "control/StopBoxes.h"
#include "view/Accessibility.h"

void WireTrace(frmVelmoraq& f) {
    f.chkStop.Click = [&f](int i) { chkStop_Click(f, i); };
    f.cmdWeiter.Click = [&f] { cmdWeiter_Click(f); };
    f.chkEinzel.Click = [&f](int) { chkEinzel_Click(f); };
    f.cmdSort.Click = [&f] { cmdSort_Click(f); };

    // Wired before every other view of the run, so they find the window up to date.
    QObject::connect(&f.run, &RunState::Marked, &f, [&f](int z) {
        FollowRun(f);
        AnnounceMarkedRow(f, z);
    });
    QObject::connect(&f.run, &RunState::Frame, &f, [&f] { FollowRun(f); });
    QObject::connect(&f.run, &RunState::Changed, &f, [&f] { FollowRun(f); });
}
