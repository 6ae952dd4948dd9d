// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/Review.h"

#include "app/StageView.h"
#include "app/frmVelmoraq.h"

#include <algorithm>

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

bool TimelineOpen(const frmVelmoraq& f) {
    return f.run.Running ? f.pacer.Holding() : f.run.TimelineKept;
}

int PresentPosition(const frmVelmoraq& f) {
    return MarkingBeforePresent(f) + 1;
}

int ShownPosition(const frmVelmoraq& f) {
    return Reviewing(f) ? f.run.ShownMarking : PresentPosition(f);
}

bool CanStepBack(const frmVelmoraq& f) {
    return ShownPosition(f) > 0;
}

void ShowPosition(frmVelmoraq& f, int position) {
    if (!TimelineOpen(f))
        return;
    const int present = PresentPosition(f);
    if (position >= present) {
        ReturnToPresent(f);
        return;
    }
    if (!Reviewing(f))
        f.run.LastPastMarking = present - 1;
    ShowMarking(f, std::max(position, 0));
}

void menAblaufZurueck_Click(frmVelmoraq& f) {
    if (CanStepBack(f))
        ShowPosition(f, ShownPosition(f) - 1);
}

void ShowFirstMarkingOfCall(frmVelmoraq& f, int call) {
    const auto begun = std::find_if(
        f.run.Timeline.begin(), f.run.Timeline.end(), [call](const trace::Snapshot& snapshot) {
            return static_cast<int>(snapshot.stage.calls.Nodes().size()) > call;
        });
    if (begun != f.run.Timeline.end())
        ShowPosition(f, static_cast<int>(begun - f.run.Timeline.begin()));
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

void CloseTimeline(frmVelmoraq& f) {
    ReturnToPresent(f);
    if (!f.run.TimelineKept)
        return;
    f.run.TimelineKept = false;
    emit f.run.Shown();
}
