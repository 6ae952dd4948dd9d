// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/WorksheetPages.h"

#include "sheet/CallTable.h"
#include "sheet/CallTreeBlock.h"
#include "sheet/Pages.h"
#include "sheet/WriteFile.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

const QString Title = u"Arbeitsblatt Quicksort"_s;
const QString Instructions =
    u"Sortiere die Zahlen von Hand nach dem Programmtext, beginnend mit QuickSort(1, 15); die "
    u"Positionen zählen ab 1. Trage jeden Aufruf von QuickSort in der Reihenfolge der Aufrufe in "
    u"eine Zeile ein: min, max, den Pivot (Zeile 4), die Reihe am Ende der Schleife (Zeile 18) "
    u"und die beiden Aufrufe aus Zeile 19 und 20. Endet ein Aufruf in Zeile 3 (min ≥ max), "
    u"bleiben Pivot, Reihe und Aufrufe leer."_s;

Block TextBlock(const PageUnits& units, double width, const QFont& font, const QString& text,
                double spaceBefore = 0) {
    const WrappedText wrapped(units, font, text, width);
    Block block;
    block.height = wrapped.Height();
    block.spaceBefore = spaceBefore;
    block.paint = [wrapped](QPainter& painter, double top) {
        painter.setPen(Qt::black);
        wrapped.Paint(painter, QPointF(0, top));
    };
    return block;
}

Block Heading(const PageUnits& units, double width, const QString& text) {
    Block block = TextBlock(units, width, units.Sans(10.5, true), text, units.Mm(4));
    block.height += units.Mm(1.2);
    block.keepWithNext = true;
    return block;
}

// The title, and on the task's first page a line for the pupil's name and the date.
Block TitleBlock(const PageUnits& units, double width, const QString& title, bool withName) {
    const QFont titleFont = units.Sans(16, true);
    const QFont nameFont = units.Sans(10);
    const double height = units.LineHeight(titleFont);
    Block block;
    block.height = height;
    block.paint = [=](QPainter& painter, double top) {
        const QRectF line(0, top, width, height);
        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, title);
        if (!withName)
            return;
        painter.setFont(nameFont);
        painter.drawText(line.adjusted(0, 0, 0, -units.Mm(0.8)), Qt::AlignRight | Qt::AlignBottom,
                         u"Name: ________________________   Datum: ____________"_s);
    };
    return block;
}

// The fifteen numbers in boxes under their positions; in two lines when they are wide.
Block NumbersBlock(const PageUnits& units, double width, const std::array<std::int32_t, 15>& row) {
    const double gap = units.Mm(1.5);
    int perLine = 15;
    double points = 11;
    auto widest = [&](double size) {
        double w = 0;
        for (std::int32_t n : row)
            w = std::max(w, units.TextWidth(units.Sans(size, true), QString::number(n)));
        return w;
    };
    auto boxWidth = [&] { return (width - (perLine - 1) * gap) / perLine; };
    while (widest(points) + units.Mm(3) > boxWidth()) {
        if (points > 8) {
            points -= 0.5;
        } else if (perLine == 15) {
            perLine = 8;
            points = 11;
        } else {
            break;
        }
    }
    const QFont numberFont = units.Sans(points, true);
    const QFont labelFont = units.Sans(7.5);
    const double labelHeight = units.LineHeight(labelFont);
    const double boxHeight = units.LineHeight(numberFont) + units.Mm(3);
    const double lineHeight = labelHeight + boxHeight + units.Mm(2);
    const int lines = (15 + perLine - 1) / perLine;
    const double box = boxWidth();
    Block block;
    block.height = lines * lineHeight - units.Mm(2);
    block.paint = [=](QPainter& painter, double top) {
        for (int i = 0; i < 15; ++i) {
            const double x = (i % perLine) * (box + gap);
            const double y = top + (i / perLine) * lineHeight;
            painter.setFont(labelFont);
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(x, y, box, labelHeight), Qt::AlignCenter,
                             QString::number(i + 1));
            const QRectF cell(x, y + labelHeight, box, boxHeight);
            painter.setPen(QPen(Qt::black, units.Mm(0.3)));
            painter.drawRect(cell);
            painter.setFont(numberFont);
            painter.drawText(cell, Qt::AlignCenter, QString::number(row[i]));
        }
    };
    return block;
}

struct ListingLine {
    QString number;
    std::optional<WrappedText> text;
    double height;
};

// Rows 1 to 30 of the listing with their row numbers; an empty row between two procedures
// leaves a small gap. Long rows wrap.
Block ListingBlock(const PageUnits& units, double width, const QStringList& listing) {
    int last = static_cast<int>(listing.size()) - 1;
    while (last > 0 && listing[last].trimmed().isEmpty())
        --last;
    const double padding = units.Mm(1.5);
    double points = 7.5;
    auto gutter = [&] { return units.TextWidth(units.Mono(points), u"30"_s) + units.Mm(3); };
    auto fits = [&] {
        for (int z = 1; z <= last; ++z)
            if (units.TextWidth(units.Mono(points), listing[z]) > width - 2 * padding - gutter())
                return false;
        return true;
    };
    while (points > 6 && !fits())
        points -= 0.25;
    const QFont font = units.Mono(points);
    const QFont numberFont = units.Sans(points - 1);
    const double textLeft = padding + gutter();
    const double textWidth = width - textLeft - padding;
    const double rowHeight = units.LineHeight(font);
    // The smaller row numbers stand on the baseline of the code.
    const double numberDrop = units.Ascent(font) - units.Ascent(numberFont);
    std::vector<ListingLine> lines;
    for (int z = 1; z <= last; ++z) {
        if (listing[z].trimmed().isEmpty()) {
            lines.push_back({QString(), std::nullopt, rowHeight / 2});
            continue;
        }
        WrappedText text(units, font, listing[z], textWidth);
        const double height = std::max(rowHeight, text.Height());
        lines.push_back({QString::number(z), std::move(text), height});
    }
    double height = 2 * padding;
    for (const ListingLine& line : lines)
        height += line.height;
    const double numberWidth = gutter() - units.Mm(2);
    Block block;
    block.height = height;
    block.paint = [=](QPainter& painter, double top) {
        painter.setPen(QPen(Qt::gray, units.Mm(0.2)));
        painter.drawRect(QRectF(0, top, width, height));
        double y = top + padding;
        for (const ListingLine& line : lines) {
            painter.setFont(numberFont);
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(padding, y + numberDrop, numberWidth, rowHeight),
                             Qt::AlignRight | Qt::AlignTop, line.number);
            painter.setPen(Qt::black);
            if (line.text)
                line.text->Paint(painter, QPointF(textLeft, y));
            y += line.height;
        }
    };
    return block;
}

void Append(std::vector<Block>& blocks, std::vector<Block> more) {
    blocks.insert(blocks.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
}

} // namespace

void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet) {
    const PageUnits units(device);
    const double width = device.width();
    const CallTable table(units, width, sheet);
    std::vector<Block> blocks = {
        TitleBlock(units, width, Title, true),
        TextBlock(units, width, units.Sans(9.5), Instructions, units.Mm(4)),
        Heading(units, width, u"Die Zahlen"_s),
        NumbersBlock(units, width, sheet.numbers),
    };
    if (const QString rule = trace::RuleDescription(sheet.calls.Rule(), sheet.calls.Seed());
        !rule.isEmpty())
        blocks.push_back(TextBlock(units, width, units.Sans(10.5), rule, units.Mm(3)));
    blocks.push_back(Heading(units, width, u"Der Programmtext (%1)"_s.arg(sheet.language)));
    blocks.push_back(ListingBlock(units, width, sheet.listing));
    blocks.push_back(Heading(units, width, u"Die Aufrufe von QuickSort"_s));
    Append(blocks, table.Blocks(false));
    if (sheet.withSolution) {
        Block title = TitleBlock(units, width, u"Lösung"_s, false);
        title.newPage = true;
        blocks.push_back(title);
        blocks.push_back(Heading(units, width, u"Die Aufrufe von QuickSort"_s));
        Append(blocks, table.Blocks(true));
        blocks.push_back(CallTreeBlock(units, width, sheet.calls));
    }
    PaintPages(device, blocks, u"Velmoraq – "_s + Title);
}

QString WriteWorksheetPdf(const QString& path, const Worksheet& sheet) {
    return WriteRegularFile(path, [&sheet](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setPageLayout(WorksheetPageLayout());
        writer.setTitle(Title);
        writer.setCreator(u"Velmoraq"_s);
        PaintWorksheet(writer, sheet);
    });
}

} // namespace sheet
