// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Snapshot.h"
#include "ui/TimelineSlider.h"

#include <QString>
#include <vector>

class frmVelmoraq;

// The steering band follows the run: its buttons are the run-control items, its timeline
// shows what "Schritt &zurück" shows, and a click in "Aufrufe" goes back to a call.

// The marks of a timeline: where a call began, where two numbers were swapped and where a
// partition loop ended, each at the first marking that shows it.
std::vector<ui::TimelineSlider::MarkAt> MarksOf(const std::vector<trace::Snapshot>& timeline);
// The timeline's length, marks and position, and the status text.
void ShowSteering(frmVelmoraq& f, const QString& status);
// Connects the band's buttons, its timeline and the call tree of "Aufrufe" to the run control.
void WireSteering(frmVelmoraq& f);
