// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet/Pages.h"
#include "sheet/Worksheet.h"

#include <vector>

namespace sheet {

// The table of the calls a sheet asks for, one line per call of QuickSort: min, max, pivot, the row
// after the partition and the two calls it makes. The task shows it blank, the solution filled in;
// both share their columns, fitted to the page and the widest number.
class CallTable {
public:
    CallTable(const PageUnits& units, double width, const Worksheet& sheet);

    // The head, then one block per call asked for; the rows of the head's page keep it, rows that
    // go on onto another page repeat it.
    std::vector<Block> Blocks(bool filled) const;
    // What the shading and the dashes of the filled table mean.
    Block Legend() const;

private:
    struct Columns {
        double number = 0, min = 0, max = 0, pivot = 0, cell = 0, call = 0;
        double Width(int cellsPerLine) const;
        void Scale(double factor);
    };
    Columns Measure(double points) const;
    void Fit(double width);

    double CellsLeft() const;
    double CallsLeft() const;
    QRectF CellRect(int i, double top, double lineHeight) const;
    void PaintSpareSlots(QPainter& painter, double top, double lineHeight) const;
    void PaintHead(QPainter& painter, double top) const;
    void PaintRow(QPainter& painter, double top, int call, bool filled) const;
    void PaintFilledCells(QPainter& painter, double top, double lineHeight, int call) const;
    double HeadHeight() const;
    double RowLineHeight(bool filled) const;

    const PageUnits& units_;
    const Worksheet& sheet_;
    // The callees of each call, in call order.
    std::vector<std::vector<int>> callees_;
    QString widestNumber_;
    double points_ = 8.5;
    // One cell per number; the cells of a row stand in one line, or in two when the numbers
    // are wide.
    int cells_ = 0;
    int cellLines_ = 1;
    int cellsPerLine_ = 0;
    Columns columns_;
};

} // namespace sheet
