// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

// Geometry is kept in twips (1/1440 inch) and mapped to screen pixels here.
namespace ui {

// Rounds to the nearest whole number, halves to the even neighbour.
inline std::int32_t Round(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

struct Screen {
    // Twips in one screen pixel; 15 at 96 logical DPI.
    static double TwipsPerPixelX;
    static double TwipsPerPixelY;
    // How much larger than designed the window is shown: 1 shows the design's pixels.
    // Only the mapping to pixels changes; the twips a control holds stay as designed.
    static double Zoom;
    // Screen width in twips.
    static double Width();
    // Screen width in the device's own pixels, before the system's scaling.
    static int DevicePixelWidth();
    // Reads the pixel size from the primary screen's logical DPI.
    static void Init();
};

inline int PixelsX(double twips) {
    return Round(twips * Screen::Zoom / Screen::TwipsPerPixelX);
}
inline int PixelsY(double twips) {
    return Round(twips * Screen::Zoom / Screen::TwipsPerPixelY);
}

} // namespace ui
