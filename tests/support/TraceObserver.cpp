// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TraceObserver.h"

#include "app/frmVelmoraq.h"

void ObserveTrace(frmVelmoraq& f, TraceObserver observer) {
    if (observer.Marked)
        QObject::connect(&f.run, &RunState::Marked, &f, observer.Marked);
    if (observer.Frame)
        QObject::connect(&f.run, &RunState::Frame, &f, observer.Frame);
}
