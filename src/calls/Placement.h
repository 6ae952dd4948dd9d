// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace calls {

// The main window as the window "Aufrufe" has to respect it, in pixels relative to the main
// window's outer top-left corner (frame included), without a docked panel.
struct MainAreas {
    // The outer size, frame included.
    QSize frame;
    // The client area, where a docked panel adds its room below or to the right.
    QRect client;
    // What is never covered: the value and message columns, the buttons, "Einzelschritt".
    std::vector<QRect> keepClear;
    // What a window may cover when the screen has no room for it anywhere else: the code
    // column below the element row and above the buttons.
    QRect mayCover;
};

enum class Fit {
    // A window of its own beside or below the main window.
    Beside,
    // A panel in the main window, which grows by it downwards.
    PanelBelow,
    // A panel in the main window, which grows by it to the right.
    PanelRight,
    // A window over the code column, on a screen too small for anything else.
    OverCode,
};

struct CallsPlace {
    Fit fit;
    // The window's outer rectangle, or the panel's, on the screen.
    QRect rect;
    // Where the main window's outer top-left corner goes: it moves to keep a panel on the
    // screen.
    QPoint mainAt;
};

// Where "Aufrufe" goes with the main window's outer top-left corner at `mainAt` on `screen`:
// a window beside or below the main window where the screen has room for `least` (frame
// included) there, up to `wanted`; else a panel the main window grows by, below or to the
// right, whichever gives more room; else a window over the code column. It never covers
// `keepClear`.
CallsPlace PlaceCalls(QSize wanted, QSize least, QPoint mainAt, const MainAreas& main,
                      QRect screen);

} // namespace calls
