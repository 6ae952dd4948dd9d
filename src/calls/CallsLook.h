// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calls/CallTexts.h"

#include <QColor>
#include <QPalette>

namespace calls {

// How a node of a state is drawn. The states differ in shape too, not by colour alone: the
// current call has a thick border and bold text, a finished call a tick in its corner.
struct NodeLook {
    QColor fill;
    QColor ink;
    int border;
};

// The colours of the window "Aufrufe" with "Hoher Kontrast" off or on. Every text stands at
// 4.5 : 1 or more on its ground.
struct CallsLook {
    // The tree's ground, the band of every second depth and the lines between positions.
    QColor ground;
    QColor band;
    QColor gridLine;
    // Depth numbers, positions, and the hint in an empty tree.
    QColor axisText;
    QColor hintText;
    NodeLook waiting;
    NodeLook current;
    NodeLook finished;
    // The pivot's mark at the foot of a node; none: in the node's ink.
    QColor pivotMark;
    // Labels, the table of runs and its selection.
    QPalette palette;
};

const CallsLook& LookOf(bool highContrast);
const NodeLook& NodeLookOf(const CallsLook& look, CallState state);

} // namespace calls
