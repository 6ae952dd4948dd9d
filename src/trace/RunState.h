#pragma once

#include <functional>

class frmVelmoraq;

// Optional watchers of a run, for tests and tools; the run works the same without them.
struct TraceObserver {
    // Row z is highlighted and shows its new values; called before the stop check.
    std::function<void(int z)> Marked = {};
    // One frame of the swap animation is in place; called before the frame's sleep.
    std::function<void()> Frame = {};
};

void ObserveTrace(frmVelmoraq& f, TraceObserver observer);
const TraceObserver& Observer(frmVelmoraq& f);

// True from the start of "&Sortieren" until the run has shown its result.
bool RunInProgress(frmVelmoraq& f);
void SetRunInProgress(frmVelmoraq& f, bool running);

// Creates the window's run state; called once while the window is wired.
void CreateRunState(frmVelmoraq& f);
