// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/EngineOnWindow.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "control/SortRun.h"

trace::Engine& EngineOf(frmVelmoraq& f) {
    if (!f.traced) {
        f.run.stage = StageOfWindow(f);
        f.traced = std::make_unique<WindowRun>(f);
    }
    return f.traced->engine;
}

StartedPiece Start(frmVelmoraq& f, trace::Task piece) {
    StartedPiece started;
    trace::Launch(std::move(piece), [&f, done = started.done_] {
        FollowRun(f);
        *done = true;
    });
    return started;
}
