// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/CallTable.h"

#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

constexpr double LargestPoints = 8.5;
constexpr double SmallestPoints = 6;
constexpr double PointsStep = 0.25;
// A pupil writes a number into a line of this height.
constexpr double HandwritingLineMm = 6.5;
// Shades the cells a call leaves untouched, the spare slots of a two-line row and the sample in
// the legend.
const QColor HeadBackground(0xE8, 0xE8, 0xE8);
const QColor OutsideRange(0xD9, 0xD9, 0xD9);

// Turns a 0-based index into the 1-based position printed on the sheet, so index 0 prints as 1.
QString Position(std::int32_t index) {
    return QString::number(index + 1);
}

// The range a call was given, as 1-based positions: min 0 and max 6 print as "1, 7".
QString CallArguments(const trace::Call& call) {
    return Position(call.min) + u", "_s + Position(call.max);
}

// Why a call without a partition does nothing.
QString NoPartition(const trace::Call& call) {
    // Chosen from min and max alone: a range with min above max is empty, otherwise it holds one
    // element; PaintFilledCells calls this only when the row after the partition is empty.
    return call.min > call.max ? u"kein Durchlauf: leerer Bereich"_s
                               : u"kein Durchlauf: ein Element"_s;
}

} // namespace

// Total width of a row: the four fixed columns, every cell of one line, and both call columns; a
// second line of cells sits under the first and adds no width.
double CallTable::Columns::Width(int cellsPerLine) const {
    return number + min + max + pivot + cell * cellsPerLine + 2 * call;
}

// Multiplies all six widths by one factor, so the columns keep their proportions; Fit uses a
// factor of 1 or more to fill the width and below 1 when nothing fits.
void CallTable::Columns::Scale(double factor) {
    for (double* width : {&number, &min, &max, &pivot, &cell, &call})
        *width *= factor;
}

// Fit runs last because Measure reads sheet_ and cells_, which the initializers have set by then.
CallTable::CallTable(const PageUnits& units, double width, const Worksheet& sheet)
    : units_(units), sheet_(sheet), callees_(sheet.calls.Nodes().size()),
      cells_(static_cast<int>(sheet.numbers.size())) {
    // Nodes are walked in index order, so each parent's list holds its callees in the order the
    // calls appear; a node with a negative parent goes into no list.
    const auto& nodes = sheet.calls.Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent >= 0)
            callees_[nodes[i].parent].push_back(static_cast<int>(i));
    Fit(width);
}

// Each column as wide as its widest text and a little room; a pupil needs room to write.
CallTable::Columns CallTable::Measure(double points) const {
    const QFont body = units_.Sans(points);
    const QFont head = units_.Sans(points, true);
    const double pad = units_.Mm(1.6);
    auto widest = [&](const QFont& font, std::initializer_list<QString> texts) {
        double width = 0;
        for (const QString& text : texts)
            width = std::max(width, units_.TextWidth(font, text));
        return width + pad;
    };
    // The widest number of the row sets a floor for the pivot and cell columns, since both print
    // those numbers.
    double number = 0;
    for (std::int32_t n : sheet_.numbers)
        number = std::max(number, units_.TextWidth(body, QString::number(n)) + pad);
    // The Nr. column must fit the last call number; at least 1 is measured, so a sheet asking for
    // no calls still gets a width.
    const QString lastCall = QString::number(std::max(sheet_.CallsAsked(), 1));
    Columns columns;
    columns.number = widest(head, {u"Nr."_s, lastCall});
    // min and max share one width, at least 7 mm, wide enough for the head label or the two-digit
    // text "15".
    columns.min = std::max(widest(head, {u"min"_s, u"15"_s}), units_.Mm(7));
    columns.max = columns.min;
    columns.pivot = std::max({widest(head, {u"Pivot"_s}), number, units_.Mm(9)});
    columns.cell = std::max({widest(head, {u"15"_s}), number, units_.Mm(7)});
    // Each call column fits its head label or a pair of two-digit positions.
    columns.call = widest(head, {u"min, oben"_s, u"unten, max"_s, u"15, 15"_s});
    return columns;
}

// The largest type at which the table fits the width, the cells in one line if they can;
// then every column widens alike to fill the width.
void CallTable::Fit(double width) {
    for (int lines : {1, 2}) {
        cellLines_ = lines;
        cellsPerLine_ = (cells_ + lines - 1) / lines;
        // Tries 8.5 down to 6 points in steps of 0.25, eleven sizes, before moving on to two
        // lines.
        for (points_ = LargestPoints; points_ >= SmallestPoints; points_ -= PointsStep) {
            columns_ = Measure(points_);
            if (columns_.Width(cellsPerLine_) <= width) {
                // The factor is at least 1 here, so the fitted columns only grow to the exact
                // width.
                columns_.Scale(width / columns_.Width(cellsPerLine_));
                return;
            }
        }
    }
    // No size fitted even in two lines: cellLines_ stays 2 from the last pass, the type is reset
    // to 6 points because the loop left it one step below, and the columns shrink to the width.
    points_ = SmallestPoints;
    columns_ = Measure(points_);
    columns_.Scale(width / columns_.Width(cellsPerLine_));
}

double CallTable::CellsLeft() const {
    return columns_.number + columns_.min + columns_.max + columns_.pivot;
}

double CallTable::CallsLeft() const {
    return CellsLeft() + columns_.cell * cellsPerLine_;
}

QRectF CallTable::CellRect(int i, double top, double lineHeight) const {
    const int line = i / cellsPerLine_;
    const int column = i % cellsPerLine_;
    return {CellsLeft() + column * columns_.cell, top + line * lineHeight, columns_.cell,
            lineHeight};
}

// One band for the group titles plus one band per line of cells for the position labels, each a
// bold text line and 1.2 mm.
double CallTable::HeadHeight() const {
    const double line = units_.LineHeight(units_.Sans(points_, true)) + units_.Mm(1.2);
    return line * (1 + cellLines_);
}

// Blank rows get a fixed handwriting height whatever the type size; filled rows follow the font.
double CallTable::RowLineHeight(bool filled) const {
    if (!filled)
        return units_.Mm(HandwritingLineMm);
    return units_.LineHeight(units_.Sans(points_)) + units_.Mm(0.9);
}

// With the cells in two lines the second line has one slot more than cells.
void CallTable::PaintSpareSlots(QPainter& painter, double top, double lineHeight) const {
    // Runs from cells_ to the last slot of the last line: 15 cells in two lines of 8 leave the
    // single slot at index 15, and with one line the loop does not run.
    for (int i = cells_; i < cellLines_ * cellsPerLine_; ++i) {
        const QRectF rect = CellRect(i, top, lineHeight);
        painter.fillRect(rect, OutsideRange);
        painter.drawRect(rect);
    }
}

void CallTable::PaintHead(QPainter& painter, double top) const {
    const double height = HeadHeight();
    // Each band is one group height; the four fixed columns span the whole head, the two group
    // titles only the first band.
    const double groupHeight = height / (1 + cellLines_);
    const double labelHeight = groupHeight;
    const double right = CallsLeft() + 2 * columns_.call;
    painter.setFont(units_.Sans(points_, true));
    painter.setPen(QPen(Qt::black, units_.Mm(0.2)));
    painter.fillRect(QRectF(0, top, right, height), HeadBackground);

    auto cell = [&](const QRectF& rect, const QString& text) {
        painter.drawRect(rect);
        painter.drawText(rect, Qt::AlignCenter, text);
    };
    double x = 0;
    for (auto [width, text] :
         {std::pair{columns_.number, u"Nr."_s}, std::pair{columns_.min, u"min"_s},
          std::pair{columns_.max, u"max"_s}, std::pair{columns_.pivot, u"Pivot"_s}}) {
        cell(QRectF(x, top, width, height), text);
        x += width;
    }
    // The title over the cells spans from CellsLeft to CallsLeft, the full width of one line of
    // cells.
    cell(QRectF(CellsLeft(), top, CallsLeft() - CellsLeft(), groupHeight),
         u"Reihe nach der Aufteilung"_s);
    cell(QRectF(CallsLeft(), top, 2 * columns_.call, groupHeight), u"Aufrufe"_s);
    for (int i = 0; i < cells_; ++i)
        cell(CellRect(i, top + groupHeight, labelHeight), Position(i));
    PaintSpareSlots(painter, top + groupHeight, labelHeight);
    // The call labels fill all bands under the group title, so they match the height of the
    // position labels in one line or two.
    const double labelsHeight = height - groupHeight;
    cell(QRectF(CallsLeft(), top + groupHeight, columns_.call, labelsHeight), u"min, oben"_s);
    cell(QRectF(CallsLeft() + columns_.call, top + groupHeight, columns_.call, labelsHeight),
         u"unten, max"_s);
}

void CallTable::PaintFilledCells(QPainter& painter, double top, double lineHeight, int call) const {
    const trace::Call& node = sheet_.calls.Nodes()[call];
    // A call without a partition gets one merged box across all lines of cells, holding the reason
    // text instead of numbers.
    if (node.afterPartition.empty()) {
        const QRectF cells(CellsLeft(), top, CallsLeft() - CellsLeft(), lineHeight * cellLines_);
        painter.drawRect(cells);
        painter.drawText(cells, Qt::AlignCenter, NoPartition(node));
        return;
    }
    // Every position is printed, not only min to max; afterPartition is read at each index below
    // cells_, and positions outside the call's range are shaded.
    for (int i = 0; i < cells_; ++i) {
        const QRectF rect = CellRect(i, top, lineHeight);
        if (i < node.min || i > node.max)
            painter.fillRect(rect, OutsideRange);
        painter.drawRect(rect);
        painter.drawText(rect, Qt::AlignCenter, QString::number(node.afterPartition[i]));
    }
    PaintSpareSlots(painter, top, lineHeight);
}

void CallTable::PaintRow(QPainter& painter, double top, int call, bool filled) const {
    const trace::Call& node = sheet_.calls.Nodes()[call];
    // The row spans cellLines_ line heights; the fixed and call columns take the full height, each
    // cell one line.
    const double lineHeight = RowLineHeight(filled);
    const double height = lineHeight * cellLines_;
    painter.setFont(units_.Sans(points_));
    painter.setPen(QPen(Qt::black, units_.Mm(0.2)));

    // The call number always prints, also on the blank task; the other three texts stay empty
    // unless filled, and a call without a pivot shows a dash.
    QStringList texts = {QString::number(call + 1), QString(), QString(), QString()};
    if (filled) {
        texts[1] = Position(node.min);
        texts[2] = Position(node.max);
        texts[3] = node.pivot ? QString::number(*node.pivot) : u"–"_s;
    }
    double x = 0;
    const double widths[] = {columns_.number, columns_.min, columns_.max, columns_.pivot};
    for (int c = 0; c < 4; ++c) {
        const QRectF rect(x, top, widths[c], height);
        painter.drawRect(rect);
        painter.drawText(rect, Qt::AlignCenter, texts[c]);
        x += widths[c];
    }
    if (filled) {
        PaintFilledCells(painter, top, lineHeight, call);
    } else {
        for (int i = 0; i < cells_; ++i)
            painter.drawRect(CellRect(i, top, lineHeight));
        PaintSpareSlots(painter, top, lineHeight);
    }
    // The first two callees fill the two call columns in order; a call with fewer shows a dash in
    // the rest, and the blank table draws only the frames.
    const std::vector<int>& callees = callees_[call];
    for (int k = 0; k < 2; ++k) {
        const QRectF rect(CallsLeft() + k * columns_.call, top, columns_.call, height);
        painter.drawRect(rect);
        if (!filled)
            continue;
        const QString text = k < static_cast<int>(callees.size())
                                 ? CallArguments(sheet_.calls.Nodes()[callees[k]])
                                 : u"–"_s;
        painter.drawText(rect, Qt::AlignCenter, text);
    }
}

std::vector<Block> CallTable::Blocks(bool filled) const {
    // The head is shared so every row can point to the same head to repeat on a new page; the
    // first block is a copy that stays with the first row. All paint functions capture this, so
    // the table must outlive the painting of its blocks.
    auto head = std::make_shared<Block>();
    head->height = HeadHeight();
    head->paint = [this](QPainter& painter, double top) { PaintHead(painter, top); };
    head->keepWithNext = true;
    std::vector<Block> blocks = {*head};
    // All rows have one height, computed once: a blank table with two cell lines gives 2 × 6.5 mm
    // per row.
    const double rowHeight = RowLineHeight(filled) * cellLines_;
    for (int call = 0; call < sheet_.CallsAsked(); ++call) {
        Block row;
        row.height = rowHeight;
        row.paint = [this, call, filled](QPainter& painter, double top) {
            PaintRow(painter, top, call, filled);
        };
        row.headOnNewPage = head;
        blocks.push_back(row);
    }
    return blocks;
}

// Two lines, one for each mark of the filled table: a shaded swatch one cell wide, then a dash,
// each followed by its text, which reaches to the table's right edge.
Block CallTable::Legend() const {
    const QFont font = units_.Sans(points_);
    const double lineHeight = units_.LineHeight(font) + units_.Mm(0.9);
    const double swatch = columns_.cell;
    const double gap = units_.Mm(2);
    const QStringList texts = {
        u"Positionen außerhalb von min bis max; dieser Aufruf verändert sie nicht."_s,
        u"kein Pivot (der Aufruf teilt nicht auf) oder kein weiterer Aufruf"_s};
    Block block;
    block.spaceBefore = units_.Mm(2);
    block.height = 2 * lineHeight;
    // Fonts and sizes are captured by value, but columns_ is read through this, so the table must
    // still exist when the legend is painted.
    block.paint = [=, this](QPainter& painter, double top) {
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, units_.Mm(0.2)));
        const QRectF shaded(0, top, swatch, lineHeight);
        painter.fillRect(shaded, OutsideRange);
        painter.drawRect(shaded);
        painter.drawText(QRectF(0, top + lineHeight, swatch, lineHeight), Qt::AlignCenter, u"–"_s);
        for (int k = 0; k < 2; ++k)
            painter.drawText(QRectF(swatch + gap, top + k * lineHeight,
                                    columns_.Width(cellsPerLine_) - swatch - gap, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, texts[k]);
    };
    return block;
}

} // namespace sheet
