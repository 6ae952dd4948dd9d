// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/frmVelmoraq.h"
#include "support/Expected.h"

#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>

// Driving a run as a user does and reading what it leaves in the window.

void ShowNumbers(frmVelmoraq& f, const Numbers& numbers);
// The numbers the run works on, `Daten`.
Numbers DatenOf(const frmVelmoraq& f);
// Chooses a menu item, as a click or its key does.
void Choose(ui::MenuItem& item);
// Lets a released run go on until it ends or is held again.
void Settle();

// Everything a run shows in the window, one line a thing: each listing row's four texts with
// the back and fore colours of their columns; each cell, swap tile and pointer with its
// caption, colours, place and visibility; the pivot marker; the front-to-back order of the
// element row's labels; the test text.
QStringList WindowView(const frmVelmoraq& f);

// What a run leaves behind: the window, the numbers and the counts.
struct Outcome {
    QStringList view;
    std::array<std::int32_t, 15> daten{};
    std::int32_t swaps = 0;
    int calls = 0;
    int comparisons = 0;
    bool halt = false;
    bool weiterEnabled = false;
};
Outcome OutcomeOf(const frmVelmoraq& f);
