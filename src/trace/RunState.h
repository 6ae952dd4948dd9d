#pragma once

#include "trace/CallTree.h"
#include "trace/PastTexts.h"

#include <QObject>
#include <QString>

// The traced run beside the program state: whether one is going, the calls it has made, and
// signals that let views and tests follow it. The run works the same with nobody listening.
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

    // The calls as the window shows them.
    const trace::CallTree& ShownCalls() const { return Calls; }

signals:
    void Started();
    // Row z is highlighted and shows its new values; emitted before the stop check.
    void Marked(int z);
    // One frame of the swap animation is in place; emitted before the frame's sleep.
    void Frame();
    // The run has shown its result.
    void Finished();
    // The window starts or stops showing a recorded marking.
    void Shown();
};
