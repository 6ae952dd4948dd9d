// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/SelfScore.h"
#include "practice/Score.h"
#include "trace/Snapshot.h"
#include "trace/Stage.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The traced run beside the program state: whether one is going, what it shows, what it
// showed at each marking, and signals that let views and tests follow it. The run works the
// same with nobody listening.
class RunState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // True from the start of "&Sortieren" until the run has shown its result.
    bool Running = false;
    // What the current or last run shows: rows, labels, numbers, calls and counts.
    trace::Stage stage;
    // "Alte Werte abblenden": texts of earlier calls and passes are shown grey.
    bool dim = true;
    // Where the numbers the next run sorts came from, as the table of runs names them.
    QString NumbersSource;
    // The numbers the current or last run started with.
    std::vector<std::int32_t> StartNumbers;

    // What the window showed at each marking of the current or last run, oldest first.
    std::vector<trace::Snapshot> Timeline;
    // The marking of the timeline that the window shows instead of the present; -1 while it
    // shows the present.
    int ShownMarking = -1;
    // The last marking before the present when the window went back: the walk forward from
    // there returns to the present.
    int LastPastMarking = -1;
    // True from "&Nächster Schritt" until the next marking, where the run pauses again.
    bool Stepping = false;
    // True from the end of a run until its numbers change or a new run starts: its timeline
    // can still be reviewed.
    bool TimelineKept = false;
    // The learner's predictions in the current or last run; none when "Vorhersagen" was off
    // for it. Answers never change the run: this is all that is kept of them.
    std::optional<practice::Score> predictions;
    // The score of "Selbst sortieren" when the current or last run was the learner's own.
    std::optional<exercise::SelfScore> selfSorted;

    // What the window shows: the marking from the timeline, else the present.
    const trace::Stage& ShownStage() const {
        return ShownMarking < 0 ? stage : Timeline[static_cast<std::size_t>(ShownMarking)].stage;
    }
    // The calls as far as the window shows them.
    const trace::CallTree& ShownCalls() const { return ShownStage().calls; }

signals:
    void Started();
    // Row z is highlighted and shows its new values; emitted before the stop check.
    void Marked(int z);
    // One frame of the swap animation is in place; emitted before the frame's sleep.
    void Frame();
    // The stage has changed since the last signal; emitted before the run waits.
    void Changed();
    // The run has shown its result.
    void Finished();
    // The window began or ceased to show a marking of the timeline, or shows another one.
    void Shown();
    // A prediction was answered: the score has changed.
    void Scored();
};
