// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/CallTree.h"
#include "trace/PastTexts.h"
#include "trace/PivotRule.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace trace {

// Rows 0 to 30 of the listing.
constexpr int ListingRowCount = 31;

// The columns of a listing row: the code, two value columns and the message.
enum RowColumn { CodeColumn, Erg1Column, Erg2Column, EbeneColumn, RowColumnCount };

// One listing row as a run shows it: the texts of its value and message columns (the code
// column's text belongs to the chosen language) and the back and fore colours of all four.
struct RowView {
    std::array<QString, RowColumnCount - 1> texts;
    QString& Text(RowColumn column) { return texts[static_cast<std::size_t>(column) - 1]; }
    const QString& Text(RowColumn column) const {
        return texts[static_cast<std::size_t>(column) - 1];
    }
    std::array<std::int32_t, RowColumnCount> back{};
    std::array<std::int32_t, RowColumnCount> fore{};

    bool operator==(const RowView&) const = default;
};

// A label of the element row: a cell, a swap tile, a pointer or the pivot marker. Places and
// width are in twips.
struct LabelView {
    QString caption;
    std::int32_t back = 0;
    std::int32_t fore = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    bool visible = true;

    bool operator==(const LabelView&) const = default;
};

// The labels of the element row that may lie over one another, by number: the cells, the two
// tiles, the index labels under the cells, the two pointers and the pivot marker.
struct ElementRowLabel {
    static int Cell(int i) { return i; }
    static int Tile(int cells, int i) { return cells + i; }
    static int Index(int cells, int i) { return cells + 2 + i; }
    static int Pointer(int cells, int i) { return 2 * cells + 2 + i; }
    static int Pivot(int cells) { return 2 * cells + 4; }
    static int Count(int cells) { return 2 * cells + 5; }
};

// Everything a run shows, as a plain value: the engine changes it, a window shows it, the
// timeline keeps copies of it. A run that only counts keeps its numbers and calls and leaves
// rows and labels empty.
struct Stage {
    std::array<RowView, ListingRowCount> rows;
    // The highlighted row; 0 while none is.
    int highlighted = 0;
    std::vector<LabelView> cells;
    std::array<LabelView, 2> tiles;
    std::array<LabelView, 2> pointers;
    LabelView pivot;
    // The element row's labels from back to front, by ElementRowLabel number.
    std::vector<int> stacking;
    // The caption that "&Testen" writes.
    QString test;
    std::int32_t TauschZahl = 0;
    CallTree calls;
    // Who wrote each value and message, for "Alte Werte abblenden".
    PastTexts past;
    // The numbers as the run has them.
    std::vector<std::int32_t> Daten;

    // Whether the labels and rows are kept: a window, a record or a headless trace.
    bool Shown() const { return !cells.empty(); }
    // Equal to the eye: rows, labels, stacking and test, whatever the calls and authors.
    bool LooksLike(const Stage& other) const;

    // 0 brings a label of the element row to the front, 1 sends it to the back.
    void ZOrder(int label, int position);
};

} // namespace trace
