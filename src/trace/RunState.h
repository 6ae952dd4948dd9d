#pragma once

#include "trace/CallTree.h"
#include "trace/PastTexts.h"
#include "trace/Snapshot.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The traced run beside the program state: whether one is going, the calls it has made, what
// the window showed at each marking, and signals that let views and tests follow it. The run
// works the same with nobody listening.
class RunState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // True from the start of "&Sortieren" until the run has shown its result.
    bool Running = false;
    // The calls of the current or last run.
    trace::CallTree Calls;
    // Who wrote the texts of the listing, for "Alte Werte abblenden".
    trace::PastTexts Past;
    // Where the numbers the next run sorts came from, as the table of runs names them.
    QString NumbersSource;
    // The numbers the current or last run started with.
    std::array<std::int32_t, 15> StartNumbers{};

    // What the window showed at each marking of the current or last run, oldest first.
    std::vector<trace::Snapshot> Timeline;
    // The marking of the timeline that the window shows instead of the present; -1 while it
    // shows the present.
    int ShownMarking = -1;
    // The present, kept while the window shows a marking of the past, and the last marking
    // before it: the walk forward from there returns to the present.
    std::optional<trace::Snapshot> Present;
    int LastPastMarking = -1;
    // True from "&Nächster Schritt" until the next marking, where the run pauses again.
    bool Stepping = false;

    // The calls as far as the window shows them: those of the marking shown from the
    // timeline, else those of the run.
    const trace::CallTree& ShownCalls() const {
        return ShownMarking < 0 ? Calls : Timeline[static_cast<std::size_t>(ShownMarking)].calls;
    }

signals:
    void Started();
    // Row z is highlighted and shows its new values; emitted before the stop check.
    void Marked(int z);
    // One frame of the swap animation is in place; emitted before the frame's sleep.
    void Frame();
    // The run has shown its result.
    void Finished();
    // The window began or ceased to show a marking of the timeline, or shows another one.
    void Shown();
};
