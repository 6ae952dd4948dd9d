// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/CallTreeBlock.h"

#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

// Ranges print as 1-based positions, min 0 and max 14 giving "QuickSort(1, 15)"; a call with a
// pivot adds it, one without says whether its range was empty or held one element.
QString NodeText(const trace::Call& call) {
    QString text = u"QuickSort(%1, %2)"_s.arg(call.min + 1).arg(call.max + 1);
    if (call.pivot)
        return text + u"   Pivot "_s + QString::number(*call.pivot);
    return text + (call.min > call.max ? u"   leer"_s : u"   ein Element"_s);
}

struct Count {
    QString label;
    int value;
};

// The four counts in the order they are painted, top to bottom, beside the tree.
std::vector<Count> Counts(const trace::RunCounts& counts) {
    return {{u"Vergleiche mit dem Pivot"_s, counts.comparisons},
            {u"Tausche"_s, counts.swaps},
            {u"Aufrufe von QuickSort"_s, counts.calls},
            {u"Größte Tiefe"_s, counts.deepest}};
}

const QString CountsNote =
    u"Gezählt wird jede Prüfung von Data(unten) < pivot (Zeile 8) und Data(oben) > pivot "
    u"(Zeile 11). Der erste Aufruf hat die Tiefe 1."_s;

} // namespace

Block CallTreeBlock(const PageUnits& units, double width, const Worksheet& sheet) {
    const trace::CallTree& calls = sheet.calls;
    // Only the calls the sheet asks for are copied; parent indices are later used against this
    // shortened list.
    const std::vector<trace::Call> nodes(calls.Nodes().begin(),
                                         calls.Nodes().begin() + sheet.CallsAsked());
    const QFont headingFont = units.Sans(10.5, true);
    const QFont font = units.Sans(8);
    const QFont numberFont = units.Sans(7);
    const QFont noteFont = units.Sans(7.5);
    const double headingHeight = units.LineHeight(headingFont) + units.Mm(1.5);
    const double lineHeight = units.LineHeight(font) * 1.1;

    // The tree takes 58 % of the width; the counts start 6 mm to its right and take the rest.
    const double treeWidth = width * 0.58;
    const double countsLeft = treeWidth + units.Mm(6);
    const double countsWidth = width - countsLeft;
    const double gutter = units.TextWidth(numberFont, u"29"_s) + units.Mm(2);
    double textWidth = 0;
    for (const trace::Call& call : nodes)
        textWidth = std::max(textWidth, units.TextWidth(font, NodeText(call)));
    int deepest = 1;
    for (const trace::Call& call : nodes)
        deepest = std::max(deepest, call.depth);
    // The space beside the widest node text is spread over the indent steps and held between 1.5
    // and 5 mm: 40 mm of room at depth 5 would give 10 mm per step and is cut to 5 mm; a tree of
    // depth 1 uses 5 mm.
    const double room = treeWidth - gutter - units.Mm(2) - textWidth;
    const double indent =
        std::clamp(deepest > 1 ? room / (deepest - 1) : units.Mm(5), units.Mm(1.5), units.Mm(5));
    // Depth 1 starts at the gutter, and each deeper level sits one indent further right.
    auto nodeLeft = [=](const trace::Call& call) { return gutter + (call.depth - 1) * indent; };

    const bool withCounts = sheet.WholeRun();
    const std::vector<Count> counts = withCounts ? Counts(calls.Counts()) : std::vector<Count>();
    const WrappedText note(units, noteFont, withCounts ? CountsNote : QString(), countsWidth);
    // One line per count, then 2 mm and the wrapped note; the block is as tall as the taller of
    // this and the tree.
    const double countsHeight =
        withCounts ? counts.size() * lineHeight + units.Mm(2) + note.Height() : 0;

    Block block;
    block.spaceBefore = units.Mm(4);
    block.height = headingHeight + std::max(nodes.size() * lineHeight, countsHeight);
    // Everything is captured by value, so the block can be painted after this function returns.
    block.paint = [=](QPainter& painter, double top) {
        painter.setPen(Qt::black);
        painter.setFont(headingFont);
        painter.drawText(QRectF(0, top, treeWidth, headingHeight), Qt::AlignLeft | Qt::AlignTop,
                         u"Der Aufrufbaum"_s);
        if (withCounts)
            painter.drawText(QRectF(countsLeft, top, countsWidth, headingHeight),
                             Qt::AlignLeft | Qt::AlignTop, u"Die Zählung"_s);
        const double body = top + headingHeight;

        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const trace::Call& call = nodes[i];
            const double y = body + i * lineHeight;
            const double x = nodeLeft(call);
            // The connector runs down from just under the parent's row to the middle of this row,
            // then right to the node's start, in thin grey.
            if (call.parent >= 0) {
                const double parentX = nodeLeft(nodes[call.parent]) + units.Mm(0.8);
                const double parentY = body + (call.parent + 1) * lineHeight - units.Mm(0.8);
                painter.setPen(QPen(Qt::gray, units.Mm(0.2)));
                painter.drawLine(QPointF(parentX, parentY), QPointF(parentX, y + lineHeight / 2));
                painter.drawLine(QPointF(parentX, y + lineHeight / 2),
                                 QPointF(x + units.Mm(0.8), y + lineHeight / 2));
            }
            painter.setFont(numberFont);
            painter.setPen(Qt::darkGray);
            // Call numbers are 1-based and right-aligned, ending 2 mm before the gutter's edge.
            painter.drawText(QRectF(0, y, gutter - units.Mm(2), lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x + units.Mm(1.6), y, treeWidth, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, NodeText(call));
        }

        for (std::size_t k = 0; k < counts.size(); ++k) {
            const QRectF line(countsLeft, body + k * lineHeight, countsWidth, lineHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, counts[k].label);
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(counts[k].value));
        }
        painter.setPen(Qt::darkGray);
        // The note sits 2 mm under the last count; without counts its text is empty.
        note.Paint(painter, QPointF(countsLeft, body + counts.size() * lineHeight + units.Mm(2)));
    };
    return block;
}

} // namespace sheet
