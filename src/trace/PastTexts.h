#pragma once

#include <array>

class frmVelmoraq;

namespace trace {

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

enum class Column { Erg1, Erg2, Ebene };

// The authors of the value and message columns of rows 0 to 30, and the switch
// "Alte Werte abblenden".
struct PastTexts {
    std::array<std::array<Author, 3>, 31> written{};
    // The call and pass of the last marking.
    Author now;
    bool dim = true;
};

} // namespace trace

// Called by the row writers: notes who wrote the text. A new text is current, so a grey one
// turns black again.
void NoteWritten(frmVelmoraq& f, trace::Column column, int z);
// At a marking: past texts grey, current ones black. A highlighted row keeps its colours.
void MarkPastTexts(frmVelmoraq& f);
// Colours the texts by the last marking, as the switch now says.
void RepaintPastTexts(frmVelmoraq& f);
