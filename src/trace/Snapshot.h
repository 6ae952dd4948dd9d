#pragma once

#include "trace/CallTree.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace trace {

// One listing row as the window shows it: the texts of its code, value and message columns
// and the back and fore colour of each.
struct RowView {
    std::array<QString, 4> texts;
    std::array<std::int32_t, 4> back{};
    std::array<std::int32_t, 4> fore{};

    bool operator==(const RowView&) const = default;
};

// A label of the element row as the window shows it.
struct LabelView {
    QString caption;
    std::int32_t back = 0;
    std::int32_t fore = 0;
    double left = 0;
    double top = 0;
    bool visible = true;

    bool operator==(const LabelView&) const = default;
};

// What the window shows at one marking of a run, with the run's calls and swaps so far.
// A plain value of a few kilobytes; the texts share their storage with the controls.
struct Snapshot {
    std::array<RowView, 31> rows;
    std::array<LabelView, 15> cells;
    std::array<LabelView, 2> tiles;
    std::array<LabelView, 2> pointers;
    LabelView pivot;
    // Back-to-front rank of each label of the element row, which lie over one another
    // during a swap.
    std::vector<int> stacking;
    QString test;
    std::int32_t TauschZahl = 0;
    CallTree calls;
    // The numbers as the run has them, and the highlighted row of a marking (0 for a look
    // at the window between two markings).
    std::array<std::int32_t, 15> Daten{};
    int marked = 0;

    // The window looks the same, whichever language the code column shows.
    bool LooksLike(const Snapshot& other) const;
};

} // namespace trace
