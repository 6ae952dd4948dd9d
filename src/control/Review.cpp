// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/Review.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"

namespace {

void ShowMarking(frmVelmoraq& f, int marking) {
    f.run.ShownMarking = marking;
    ShowStage(f, f.run.Timeline[static_cast<std::size_t>(marking)].stage);
    emit f.run.Shown();
}

int LastMarking(const frmVelmoraq& f) {
    return static_cast<int>(f.run.Timeline.size()) - 1;
}

// From the present, the marking before it: the last one recorded, unless the window still
// shows exactly that marking.
int MarkingBeforePresent(const frmVelmoraq& f) {
    const int last = LastMarking(f);
    return last >= 0 && f.run.stage.LooksLike(f.run.Timeline.back().stage) ? last - 1 : last;
}

} // namespace

bool Reviewing(const frmVelmoraq& f) {
    return f.run.ShownMarking >= 0;
}

bool CanStepBack(const frmVelmoraq& f) {
    return Reviewing(f) ? f.run.ShownMarking > 0 : MarkingBeforePresent(f) >= 0;
}

void menAblaufZurueck_Click(frmVelmoraq& f) {
    if (!f.run.Running || !f.pacer.Holding())
        return;
    if (Reviewing(f)) {
        if (f.run.ShownMarking > 0)
            ShowMarking(f, f.run.ShownMarking - 1);
        return;
    }
    const int target = MarkingBeforePresent(f);
    if (target < 0)
        return;
    f.run.LastPastMarking = target;
    ShowMarking(f, target);
}

void StepForward(frmVelmoraq& f) {
    if (!Reviewing(f))
        return;
    if (f.run.ShownMarking >= f.run.LastPastMarking)
        ReturnToPresent(f);
    else
        ShowMarking(f, f.run.ShownMarking + 1);
}

void ReturnToPresent(frmVelmoraq& f) {
    if (!Reviewing(f))
        return;
    f.run.ShownMarking = -1;
    f.run.LastPastMarking = -1;
    ShowStage(f, f.run.stage);
    emit f.run.Shown();
}
