// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/PastTexts.h"

#include "trace/Display.h"
#include "trace/Stage.h"
#include "ui/Colour.h"

namespace trace {

namespace {

Author Now(const Stage& stage) {
    const int current = stage.calls.Current();
    // Before the first call and after the last, Current() is -1 and the author gets pass 0.
    return {current,
            current < 0 ? 0 : stage.calls.Nodes()[static_cast<std::size_t>(current)].passes};
}

std::int32_t& ForeOf(Stage& stage, Column column, int z) {
    return stage.rows[static_cast<std::size_t>(z)].fore[static_cast<std::size_t>(column)];
}

// Only grey is ever changed back: with the switch off, the colours stay as the run set them.
void ShowAsPast(std::int32_t& fore, bool past) {
    if (past)
        fore = PastGrey;
    else if (fore == PastGrey)
        fore = ui::Black;
}

} // namespace

bool IsPast(Author written, Author now) {
    // For example written {2, 1} is past at now {2, 3}, written {2, 0} stays current at {2, 3},
    // and written {1, 4} is past at {2, 1}.
    return written.call != now.call || (written.pass > 0 && written.pass < now.pass);
}

void NoteWritten(Stage& stage, Column column, int z) {
    // Column values start at 1, so column - 1 picks one of the row's three authors.
    stage.past.written[static_cast<std::size_t>(z)][static_cast<std::size_t>(column) - 1] =
        Now(stage);
    ShowAsPast(ForeOf(stage, column, z), false);
}

void MarkPastTexts(Stage& stage, bool dim) {
    stage.past.now = Now(stage);
    RepaintPastTexts(stage, dim);
}

void RepaintPastTexts(Stage& stage, bool dim) {
    // Row 0 is never recoloured.
    for (int z = 1; z < ListingRowCount; ++z) {
        if (z == stage.highlighted)
            continue;
        for (auto column : {Column::Erg1, Column::Erg2, Column::Ebene}) {
            const Author written =
                stage.past
                    .written[static_cast<std::size_t>(z)][static_cast<std::size_t>(column) - 1];
            // With dim off no text is past, so every grey text turns black and the others keep
            // their colours.
            ShowAsPast(ForeOf(stage, column, z), dim && IsPast(written, stage.past.now));
        }
    }
}

} // namespace trace
