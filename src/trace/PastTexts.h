// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace trace {

struct Stage;

// Who wrote a value or message of the listing: a call of the run (its index among the run's
// calls, -1 for none) and the pass of that call's partition loop (0 before the first).
struct Author {
    int call = -1;
    int pass = 0;
    bool operator==(const Author&) const = default;
};

// A text is past when another call wrote it, or its own call in an earlier pass. What a call
// writes before its first pass (rows 1 to 7) stays its own for the whole call.
bool IsPast(Author written, Author now);

enum class Column { Erg1 = 1, Erg2 = 2, Ebene = 3 };

// The authors of the value and message columns of rows 0 to 30.
struct PastTexts {
    std::array<std::array<Author, 3>, 31> written{};
    // The call and pass of the last marking.
    Author now;
    bool operator==(const PastTexts&) const = default;
};

// Called by the row writers: notes who wrote the text. A new text is current, so a grey one
// turns black again.
void NoteWritten(Stage& stage, Column column, int z);
// At a marking: past texts grey, current ones black, when `dim` says so. The highlighted row
// keeps its colours.
void MarkPastTexts(Stage& stage, bool dim);
// Colours the texts by the last marking, as `dim` now says.
void RepaintPastTexts(Stage& stage, bool dim);

} // namespace trace
