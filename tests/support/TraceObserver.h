// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class frmVelmoraq;

// Watchers of a run for a test; each call adds its watchers to the window's run signals.
struct TraceObserver {
    // Row z is highlighted and shows its new values, before the stop check.
    std::function<void(int z)> Marked = {};
    // One frame of the swap animation is in place, before the frame's sleep.
    std::function<void()> Frame = {};
};

void ObserveTrace(frmVelmoraq& f, TraceObserver observer);
