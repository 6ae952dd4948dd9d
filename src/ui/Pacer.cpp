// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Pacer.h"

#include "trace/Task.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// Frame k of an animation is on screen from k to k + 1 frame times; the screen shows it only
// if a refresh falls in that span. `framesPerRefresh` is the frame time in refresh periods.
bool ShownAtRefresh(std::int64_t k, double framesPerRefresh) {
    constexpr double rounding = 1e-9;
    return std::ceil(k * framesPerRefresh - rounding) < (k + 1) * framesPerRefresh - rounding;
}

} // namespace

Pacer::Pacer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this,
            [this] { trace::Resume(std::exchange(pending_, {})); });
    clock_.start();
}

Pacer::Wait Pacer::Sleep(int ms) {
    const double scaled = ms * tempo_;
    RequestedMs += std::llround(scaled);
    animating_ = false;
    if (skipSleeps_ || hurry_) {
        onSchedule_ = false;
        return Wait{this, Kind::Sleep};
    }
    return Wait{this, Kind::Sleep, WaitOnSchedule(scaled)};
}

Pacer::Wait Pacer::Pump() {
    animating_ = false;
    return Wait{this, Kind::Pump};
}

Pacer::Wait Pacer::Frame() {
    const double ms = FrameMs();
    AskFrameTime(ms);
    if (!animating_) {
        animating_ = true;
        animationFrames_ = 0;
    }
    if (!ShownAtRefresh(animationFrames_++, tempo_)) {
        // Not drawn: its time is spent waiting on the next frame that is.
        due_ += ms;
        return Wait{this, Kind::Frame, 0, false};
    }
    return Wait{this, Kind::Frame, WaitOnSchedule(ms)};
}

Pacer::Wait Pacer::AtStop() {
    animating_ = false;
    return Wait{this, Kind::Stop};
}

void Pacer::Wake() {
    if (!waitingAtStop_)
        return;
    // Resumed from the event loop, never from inside the handler that released it.
    released_ = std::exchange(waitingAtStop_, {});
    QTimer::singleShot(0, this, [this] {
        if (released_)
            trace::Resume(std::exchange(released_, {}));
    });
    emit Changed();
}

void Pacer::SetTempo(double factor) {
    const double change = factor / tempo_;
    tempo_ = factor;
    animating_ = false;
    onSchedule_ = false;
    // The wait in progress takes the new tempo for the rest of its time.
    if (pending_ && pendingKind_ != Kind::Pump) {
        if (timer_.isActive()) {
            remainingMs_ = std::max(0.0, deadline_ - clock_.nsecsElapsed() / 1e6) * change;
            StartTimer();
        } else {
            remainingMs_ *= change;
        }
    }
    emit Changed();
}

void Pacer::PaceFramesTo(std::function<const QScreen*()> screenOf) {
    screenOf_ = std::move(screenOf);
}

double Pacer::RefreshRate() const {
    const QScreen* screen = screenOf_ ? screenOf_() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0;
    // A screen that reports no sensible rate is taken for the common 60 Hz.
    return rate >= 20 && rate <= 500 ? rate : 60;
}

double Pacer::FrameMs() const {
    return 1000.0 / RefreshRate() * tempo_;
}

void Pacer::Pause() {
    if (paused_)
        return;
    paused_ = true;
    onSchedule_ = false;
    if (pending_ && timer_.isActive()) {
        remainingMs_ = std::max(0.0, deadline_ - clock_.nsecsElapsed() / 1e6);
        timer_.stop();
    }
    emit Changed();
}

void Pacer::Resume() {
    if (!paused_)
        return;
    paused_ = false;
    animating_ = false;
    onSchedule_ = false;
    if (pending_)
        StartTimer();
    emit Changed();
}

void Pacer::SetSkipSleeps(bool skip) {
    skipSleeps_ = skip;
    onSchedule_ = false;
    if (skip && pending_ && pendingKind_ == Kind::Sleep && !paused_)
        StartTimer();
}

void Pacer::SetHurry(bool hurry) {
    hurry_ = hurry;
    onSchedule_ = false;
    if (hurry && pending_ && !paused_)
        StartTimer();
}

void Pacer::ResumeNow() {
    paused_ = false;
    timer_.stop();
    const auto run = pending_    ? std::exchange(pending_, {})
                     : released_ ? std::exchange(released_, {})
                                 : std::exchange(waitingAtStop_, {});
    trace::Resume(run);
}

bool Pacer::Ready(const Wait& wait) const {
    if (wait.kind == Kind::Stop || paused_)
        return false;
    if (hurry_ || Instant())
        return true;
    if (wait.kind == Kind::Frame)
        return !wait.shown;
    return wait.kind == Kind::Sleep && skipSleeps_;
}

void Pacer::Suspend(const Wait& wait, std::coroutine_handle<> run) {
    if (wait.kind == Kind::Stop) {
        waitingAtStop_ = run;
        onSchedule_ = false;
        emit Changed();
        return;
    }
    pending_ = run;
    pendingKind_ = wait.kind;
    remainingMs_ = wait.ms;
    if (!paused_)
        StartTimer();
}

void Pacer::StartTimer() {
    const bool atOnce = hurry_ || Instant() || (pendingKind_ == Kind::Sleep && skipSleeps_);
    const double ms = atOnce ? 0 : remainingMs_;
    deadline_ = clock_.nsecsElapsed() / 1e6 + ms;
    timer_.start(static_cast<int>(std::lround(ms)));
}

// The time spent between two waits, on pumps and paints, is taken from the next wait, so a run
// keeps to the pauses it asks for; a late run catches up gently, by half a wait at most.
double Pacer::WaitOnSchedule(double ms) {
    const double now = clock_.nsecsElapsed() / 1e6;
    if (!onSchedule_) {
        due_ = now;
        onSchedule_ = true;
    }
    const double wait = std::max(due_ + ms - now, ms / 2);
    due_ = now + wait;
    return wait;
}

// Frame times are summed unrounded, so a long animation asks for its exact time.
void Pacer::AskFrameTime(double ms) {
    const std::int64_t before = std::llround(frameTimes_);
    frameTimes_ += ms;
    RequestedMs += std::llround(frameTimes_) - before;
}

} // namespace ui
