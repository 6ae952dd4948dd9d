// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/Placement.h"

#include <algorithm>

namespace calls {

namespace {

constexpr int Gap = 8;

// The top that keeps the window on the screen, as near to `wanted` as it can.
int FittingTop(int wanted, int height, QRect screen) {
    return std::max(screen.top(), std::min(wanted, screen.bottom() + 1 - height));
}

} // namespace

QRect PlaceBeside(QSize size, QRect main, int keepFreeBottom, QRect screen) {
    const int top = FittingTop(main.top(), size.height(), screen);
    if (main.right() + Gap + size.width() <= screen.right() + 1)
        return {QPoint(main.right() + 1 + Gap, top), size};
    if (main.left() - Gap - size.width() >= screen.left())
        return {QPoint(main.left() - Gap - size.width(), top), size};
    const int lowest = std::max(keepFreeBottom + 1 + Gap, screen.bottom() + 1 - size.height());
    const int height = std::min(size.height(), screen.bottom() + 1 - lowest);
    const int left = std::max(screen.left(), screen.right() + 1 - size.width());
    return {QPoint(left, lowest), QSize(size.width(), height)};
}

} // namespace calls
