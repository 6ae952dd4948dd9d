// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace calls {

// Where a window of `size` (frame included) opens beside the main window `main` (frame
// included) on `screen`: to its right or left when the screen has room there; otherwise at the
// screen's right edge, as low as it fits, and never above `keepFreeBottom`, the lowest pixel
// of the element row. Returns the frame's top-left corner and the height the window can have.
QRect PlaceBeside(QSize size, QRect main, int keepFreeBottom, QRect screen);

} // namespace calls
