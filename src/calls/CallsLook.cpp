// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallsLook.h"

#include "trace/Display.h"
#include "ui/Colour.h"
#include "ui/WindowPalette.h"

namespace calls {

namespace {

// The current call in yellow as the marked row, finished calls in the orange of a finished
// run's cells; the texts black, where the marked row's red would fall short of 4.5 : 1.
CallsLook Designed() {
    return {.ground = Qt::white,
            .band = QColor(0xF2, 0xF2, 0xF2),
            .gridLine = QColor(0xD8, 0xD8, 0xD8),
            .axisText = Qt::black,
            .hintText = QColor(0x59, 0x59, 0x59),
            .waiting = {Qt::white, Qt::black, 1},
            .current = {ui::ToQColor(ui::Yellow), Qt::black, 3},
            .finished = {ui::ToQColor(trace::Finished), Qt::black, 1},
            .pivotMark = QColor(0x00, 0x00, 0xFF),
            .palette = ui::WindowPalette(QColor(0xEF, 0xEF, 0xEF), QColor(0x00, 0x3A, 0x80))};
}

// As the listing in high contrast: the current call yellow on black, like the marked row;
// borders and lines thicker and darker, no grey anywhere.
CallsLook High() {
    return {.ground = Qt::white,
            .band = QColor(0xE6, 0xE6, 0xE6),
            .gridLine = QColor(0x76, 0x76, 0x76),
            .axisText = Qt::black,
            .hintText = Qt::black,
            .waiting = {Qt::white, Qt::black, 2},
            .current = {Qt::black, ui::ToQColor(ui::Yellow), 4},
            .finished = {ui::ToQColor(trace::Finished), Qt::black, 2},
            .pivotMark = QColor(),
            .palette = ui::WindowPalette(Qt::white, Qt::black)};
}

} // namespace

const CallsLook& LookOf(bool highContrast) {
    static const CallsLook designed = Designed();
    static const CallsLook high = High();
    return highContrast ? high : designed;
}

const NodeLook& NodeLookOf(const CallsLook& look, CallState state) {
    switch (state) {
    case CallState::Current:
        return look.current;
    case CallState::Finished:
        return look.finished;
    case CallState::Waiting:
        break;
    }
    return look.waiting;
}

} // namespace calls
