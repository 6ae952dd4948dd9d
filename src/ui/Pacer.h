// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <coroutine>
#include <cstdint>
#include <functional>

class QScreen;

namespace ui {

// All timing of a run lives here: sleeps, pumps of the event queue, animation frames and the
// wait at a stop are awaitables, so a run reads as its list of steps and never blocks the
// window. The pacer also steers the run from outside: its tempo scales every sleep and frame,
// and a pause halts the run at its next wait, a sleep in progress included.
class Pacer : public QObject {
    Q_OBJECT

public:
    enum class Kind { Sleep, Pump, Frame, Stop };

    // What a run awaits: `ms` of wall time for a sleep, a pump or a frame (a frame the screen
    // would not show is not waited for), or the release of a stop.
    struct Wait {
        Pacer* pacer;
        Kind kind;
        double ms = 0;
        bool shown = true;
        bool await_ready() const { return pacer->Ready(*this); }
        void await_suspend(std::coroutine_handle<> run) { pacer->Suspend(*this, run); }
        void await_resume() const {}
    };

    Pacer();

    // A pause of `ms` milliseconds at the designed pace.
    Wait Sleep(int ms);
    // Lets every pending event be handled (clicks, paints), then goes on.
    Wait Pump();
    // One frame of an animation is in place. At the designed pace a frame lasts one refresh
    // of the screen, so each is shown exactly once; at a faster tempo the frames that the
    // next one would replace before the screen refreshes are not drawn at all.
    Wait Frame();
    // The run waits at a stop until a handler that clears its flag calls Wake(); the run
    // then looks at its flag again.
    Wait AtStop();
    // Tells a run waiting at a stop to look at its flag again.
    void Wake();

    // The factor on every sleep and frame: 1 is the designed pace, 2 half as fast.
    double Tempo() const { return tempo_; }
    void SetTempo(double factor);
    // Frames follow the refresh rate of the screen that `screenOf` names: the screen of the
    // window that shows the run.
    void PaceFramesTo(std::function<const QScreen*()> screenOf);
    // Wall time of one frame at the current tempo, in milliseconds.
    double FrameMs() const;

    bool Paused() const { return paused_; }
    // Halts the run at its next wait; a sleep in progress keeps the rest of its time.
    void Pause();
    // Goes on exactly where the run halted.
    void Resume();
    // True while the run is halted: paused, or waiting at a stop.
    bool Holding() const { return paused_ || waitingAtStop_; }
    // While set, sleeps end at once, the one in progress too; frames keep their pace.
    void SetSkipSleeps(bool skip);
    // While set, every wait but a stop ends at once: no pauses, no animation.
    bool Hurrying() const { return hurry_; }
    void SetHurry(bool hurry);
    // Resumes the waiting run here and now instead of from the event loop: in a hurry and
    // released, it then goes on to its end before this returns.
    void ResumeNow();

    // Sum of the sleeps and frame times asked for, in milliseconds.
    std::int64_t RequestedMs = 0;

signals:
    // The run was paused or resumed, began or ended a wait at a stop, or the tempo changed.
    void Changed();

protected:
    // True when sleeps, pumps and frames end without a timer (the test pacer).
    virtual bool Instant() const { return false; }

private:
    bool Ready(const Wait& wait) const;
    void Suspend(const Wait& wait, std::coroutine_handle<> run);
    void StartTimer();
    void AskFrameTime(double ms);
    double WaitOnSchedule(double ms);
    double RefreshRate() const;

    double tempo_ = 1;
    bool paused_ = false;
    bool skipSleeps_ = false;
    bool hurry_ = false;
    std::function<const QScreen*()> screenOf_;

    std::coroutine_handle<> waitingAtStop_;
    // A run released from its stop, until the event loop resumes it.
    std::coroutine_handle<> released_;
    // The run suspended in a sleep, a pump or a frame, with the wall time still to wait.
    std::coroutine_handle<> pending_;
    Kind pendingKind_ = Kind::Pump;
    double remainingMs_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    double deadline_ = 0;

    // Frame times asked for, summed exactly so RequestedMs rounds only once.
    double frameTimes_ = 0;
    // When the run is due to go on by the sleeps and frames it asked for since it last
    // started or was held.
    bool onSchedule_ = false;
    double due_ = 0;
    // The animation in progress and how many frames it has had.
    bool animating_ = false;
    std::int64_t animationFrames_ = 0;
};

// The test pacer: sleeps, pumps and frames end at once (their time is only added up);
// a stop still waits until it is released, and a pause until it is resumed.
class InstantPacer : public Pacer {
    Q_OBJECT

protected:
    bool Instant() const override { return true; }
};

} // namespace ui
