// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/Steering.h"

#include "app/frmVelmoraq.h"
#include "calls/CallsWindow.h"
#include "control/Review.h"
#include "control/RunControl.h"
#include "control/SteeringBand.h"

#include <QSignalBlocker>
#include <algorithm>

using Mark = ui::TimelineSlider::Mark;

namespace {

// Each begun call adds a node to the stage's call tree, so a rise in this count between two
// snapshots means that a call began there.
int CallsBegun(const trace::Stage& stage) {
    return static_cast<int>(stage.calls.Nodes().size());
}

// A call counts once its afterPartition text is filled, so a rise in this count means that a
// partition loop has ended.
int PartitionsEnded(const trace::Stage& stage) {
    const auto& calls = stage.calls.Nodes();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const trace::Call& call) {
        return !call.afterPartition.isEmpty();
    }));
}

// A running run is paused before the timeline shows the past, as "&Pause" pauses it.
void HoldRun(frmVelmoraq& f) {
    // The pause item also resumes a held run, so it is only chosen while the pacer is not already
    // holding.
    if (f.run.Running && !f.pacer.Holding())
        menAblaufPause_Click(f);
}

} // namespace

std::vector<ui::TimelineSlider::MarkAt> MarksOf(const std::vector<trace::Snapshot>& timeline) {
    std::vector<ui::TimelineSlider::MarkAt> marks;
    // The first snapshot is compared with a default Stage, so it gets the marks for whatever it
    // already shows.
    const trace::Stage before;
    for (std::size_t k = 0; k < timeline.size(); ++k) {
        const trace::Stage& now = timeline[k].stage;
        const trace::Stage& last = k > 0 ? timeline[k - 1].stage : before;
        const int position = static_cast<int>(k);
        // The three counts are compared separately, so one position can carry up to three marks.
        // For example, if calls go from 2 to 3 and swaps from 4 to 5 at k = 7, position 7 gets
        // both a Call and a Swap mark.
        if (CallsBegun(now) > CallsBegun(last))
            marks.push_back({position, Mark::Call});
        if (now.TauschZahl > last.TauschZahl)
            marks.push_back({position, Mark::Swap});
        if (PartitionsEnded(now) > PartitionsEnded(last))
            marks.push_back({position, Mark::PartitionEnd});
    }
    return marks;
}

void ShowSteering(frmVelmoraq& f, const QString& status) {
    f.steering->ShowStatus(status);
    ui::TimelineSlider& timeline = *f.steering->timeline;
    // The timeline is only filled while a run goes on, or after it ends if its timeline is kept.
    const bool recorded = !f.run.Timeline.empty() && (f.run.Running || f.run.TimelineKept);
    // The blocker silences the slider's signals while it is set from code, so this refresh is not
    // taken for a position the user chose.
    const QSignalBlocker quiet(timeline);
    timeline.setEnabled(recorded);
    // Without a recording, the range and the value both collapse to 0.
    timeline.setRange(0, recorded ? PresentPosition(f) : 0);
    timeline.setValue(recorded ? ShownPosition(f) : 0);
    timeline.SetMarks(recorded ? MarksOf(f.run.Timeline)
                               : std::vector<ui::TimelineSlider::MarkAt>{});
}

void WireSteering(frmVelmoraq& f) {
    f.steering->Steer(f.menAblaufZurueck, f.menAblaufPause, f.menAblaufSchritt, f.menAblaufEnde);
    ui::TimelineSlider* timeline = f.steering->timeline;
    // Pressing the handle pauses the run before any dragging begins.
    QObject::connect(timeline, &QSlider::sliderPressed, &f, [&f] { HoldRun(f); });
    QObject::connect(timeline, &ui::TimelineSlider::PositionChosen, &f, [&f](int position) {
        HoldRun(f);
        ShowPosition(f, position);
    });
    // A click on a call in "Aufrufe" shows the first marking of that call.
    QObject::connect(f.frmAufrufe, &calls::CallsWindow::CallClicked, &f,
                     [&f](int call) { ShowFirstMarkingOfCall(f, call); });
}
