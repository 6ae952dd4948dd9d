// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/Placement.h"

#include <algorithm>
#include <optional>

namespace calls {

namespace {

// Space kept between the main window and a window beside or below it, already taken off each room
// measured below.
constexpr int Gap = 8;

// The start that keeps `length` on the screen between `low` and `high`, as near to `wanted`
// as it can.
int Fitting(int wanted, int length, int low, int high) {
    // The upper clamp lets the start sit no later than keeps the end on the screen; the lower
    // clamp wins when `length` is longer than the range, so the start stays visible and the end
    // overhangs. Example: wanted 900, length 300, low 0, high 1079 gives min(900, 780) = 780.
    return std::max(low, std::min(wanted, high + 1 - length));
}
int FittingTop(int wanted, int height, QRect screen) {
    return Fitting(wanted, height, screen.top(), screen.bottom());
}
int FittingLeft(int wanted, int width, QRect screen) {
    return Fitting(wanted, width, screen.left(), screen.right());
}

// A window of its own to the right, to the left or below the main window `main`.
std::optional<QRect> BesideOrBelow(QSize wanted, QSize least, QRect main, QRect screen) {
    const int right = screen.right() - main.right() - Gap;
    const int left = main.left() - screen.left() - Gap;
    const int below = screen.bottom() - main.bottom() - Gap;
    // The height is capped at the screen's, and the top starts level with the main window's, moved
    // up only as far as the screen needs.
    const int height = std::min(wanted.height(), screen.height());
    const int top = FittingTop(main.top(), height, screen);
    // Right is tried first, then left, then below; each side must give at least `least`, and the
    // width shrinks to the room there.
    if (height >= least.height() && right >= least.width())
        return QRect(QPoint(main.right() + 1 + Gap, top),
                     QSize(std::min(wanted.width(), right), height));
    if (height >= least.height() && left >= least.width()) {
        const int width = std::min(wanted.width(), left);
        return QRect(QPoint(main.left() - Gap - width, top), QSize(width, height));
    }
    // Below, the window may span the whole screen width, starting at the main window's left edge
    // and shifted to fit.
    if (below >= least.height() && screen.width() >= least.width()) {
        const int width = std::min(wanted.width(), screen.width());
        return QRect(QPoint(FittingLeft(main.left(), width, screen), main.bottom() + 1 + Gap),
                     QSize(width, std::min(wanted.height(), below)));
    }
    return std::nullopt;
}

// A panel the main window grows by, the main window moved as little as keeps it on the screen.
std::optional<CallsPlace> Panel(QSize wanted, QSize least, QPoint mainAt, const MainAreas& main,
                                QRect screen) {
    const int below = std::min(wanted.height(), screen.height() - main.frame.height());
    const int right = std::min(wanted.width(), screen.width() - main.frame.width());
    const bool fitsBelow = below >= least.height() && main.client.width() >= least.width();
    const bool fitsRight = right >= least.width() && main.client.height() >= least.height();
    if (!fitsBelow && !fitsRight)
        return std::nullopt;
    // With both sides possible, the panel goes below when its area is at least the right panel's;
    // the products are widened to 64 bits so they cannot overflow. Example: 300 × 800 = 240000
    // against 400 × 500 = 200000 chooses below.
    const bool downwards = fitsBelow && (!fitsRight || qint64(below) * main.client.width() >=
                                                           qint64(right) * main.client.height());
    const QSize grown = main.frame + (downwards ? QSize(0, below) : QSize(right, 0));
    // The grown frame is pushed back onto the screen, and the panel is placed relative to that new
    // corner.
    const QPoint at(FittingLeft(mainAt.x(), grown.width(), screen),
                    FittingTop(mainAt.y(), grown.height(), screen));
    if (downwards)
        return CallsPlace{Fit::PanelBelow,
                          QRect(at + QPoint(main.client.left(), main.client.bottom() + 1),
                                QSize(main.client.width(), below)),
                          at};
    return CallsPlace{Fit::PanelRight,
                      QRect(at + QPoint(main.client.right() + 1, main.client.top()),
                            QSize(right, main.client.height())),
                      at};
}

} // namespace

CallsPlace PlaceCalls(QSize wanted, QSize least, QPoint mainAt, const MainAreas& main,
                      QRect screen) {
    if (const auto window = BesideOrBelow(wanted, least, QRect(mainAt, main.frame), screen))
        return {Fit::Beside, *window, mainAt};
    if (const auto panel = Panel(wanted, least, mainAt, main, screen))
        return *panel;
    // `mayCover` is relative to the main window, so it is moved to screen coordinates and clipped
    // to the screen; bounding the size keeps its top-left corner.
    QRect area = main.mayCover.translated(mainAt) & screen;
    area.setSize(area.size().boundedTo(wanted));
    return {Fit::OverCode, area, mainAt};
}

} // namespace calls
