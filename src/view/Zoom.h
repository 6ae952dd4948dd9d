#pragma once

#include <array>

class frmVelmoraq;

// The zoom steps of the view menu, in percent of the designed size.
inline constexpr std::array<int, 5> ZoomSteps{100, 125, 150, 175, 200};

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
