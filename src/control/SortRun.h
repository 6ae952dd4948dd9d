// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Engine.h"

class frmVelmoraq;

// The run the window shows: the engine and the window's answers to its questions.
struct WindowRun {
    explicit WindowRun(frmVelmoraq& f);

    class WindowHost : public trace::Host {
    public:
        explicit WindowHost(frmVelmoraq& f) : f_(f) {}
        bool StopAt(int z) const override;
        bool SingleSteps() const override;
        bool& Halt() override;
        void Held() override;
        void Deciding(trace::Decision what) override;
        void Choosing(trace::Choice& choice) override;

    private:
        frmVelmoraq& f_;
    };

    WindowHost host;
    trace::Engine engine;
};

// "&Sortieren": starts a traced run of QuickSort over all fifteen numbers and returns; the
// run goes on between the window's events and shows the sorted numbers when it is done.
void cmdSort_Click(frmVelmoraq& f);
// The menu item presses the button from code, so it starts a run even while the button is
// disabled after a run: a run on numbers already sorted is allowed.
void menBearbeitenSortieren_Click(frmVelmoraq& f);
// The window follows the run: it shows the stage and takes the numbers and the swap count
// into the program state. Nothing changes while it shows the past.
void FollowRun(frmVelmoraq& f);
