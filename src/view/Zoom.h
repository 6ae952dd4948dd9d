// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/frmVelmoraq.h"

#include <array>
#include <vector>

// The zoom steps of the view menu, in percent of the designed size, with their items.
struct ZoomStep {
    int percent;
    ui::MenuItem frmVelmoraq::*item;
};
inline constexpr std::array<ZoomStep, 5> ZoomSteps{{{100, &frmVelmoraq::menAnsichtZoom100},
                                                    {125, &frmVelmoraq::menAnsichtZoom125},
                                                    {150, &frmVelmoraq::menAnsichtZoom150},
                                                    {175, &frmVelmoraq::menAnsichtZoom175},
                                                    {200, &frmVelmoraq::menAnsichtZoom200}}};
std::vector<int> ZoomPercents();

// One step larger or smaller, or back to the designed size; a step whose window would not
// fit the screen's available area is not offered.
void menAnsichtVergroessern_Click(frmVelmoraq& f);
void menAnsichtVerkleinern_Click(frmVelmoraq& f);
void menAnsichtNormalgroesse_Click(frmVelmoraq& f);
void menAnsichtZoom_Click(frmVelmoraq& f, int percent);

// Start-up: the remembered zoom, or the largest step below it that fits the screen.
void RestoreZoom(frmVelmoraq& f);

// Start-up on a screen whose system scaling leaves too few pixels for the designed window
// but whose own pixels are enough: the window takes the largest zoom of its own below
// 100 % at which it fits. False on a screen under 1024 device pixels wide.
bool ZoomToFitScaledScreen(frmVelmoraq& f);
