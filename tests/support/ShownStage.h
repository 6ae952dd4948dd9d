// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/Expected.h"
#include "trace/Engine.h"
#include "trace/Stage.h"

// A run that keeps its texts without a window, for the tests of the window-free code.

// A stage with a cell for each number, so the run keeps its texts.
inline trace::Stage ShownStage(const Numbers& numbers) {
    trace::Stage stage;
    for (int i = 0; i < numbers.size(); ++i) {
        trace::LabelView cell;
        cell.left = 300 + 600 * i;
        cell.width = 555;
        stage.cells.push_back(cell);
    }
    for (trace::LabelView& tile : stage.tiles)
        tile.width = 555;
    const int labels = trace::ElementRowLabel::Count(static_cast<int>(numbers.size()));
    for (int label = 0; label < labels; ++label)
        stage.stacking.push_back(label);
    stage.Daten.assign(numbers.begin(), numbers.end());
    return stage;
}

// An exchange rises by two steps, slides and sinks by two.
inline constexpr trace::SwapGeometry ShownGeometry{.ZeileOben = 600,
                                                   .HubOben = 200,
                                                   .SchrittHoch = -200,
                                                   .SchrittRunter = 200,
                                                   .SchrittRechts = 300};
