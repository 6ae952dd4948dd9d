// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/WorksheetPages.h"

#include "sheet/CallTable.h"
#include "sheet/CallTreeBlock.h"
#include "sheet/Pages.h"
#include "sheet/SheetNumbers.h"
#include "sheet/WriteFile.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

const QString Title = u"Arbeitsblatt Quicksort"_s;
const QString WhatToEnter =
    u"min, max, den Pivot (Zeile 4), die Reihe am Ende der Schleife (Zeile 18) und die beiden "
    u"Aufrufe aus Zeile 19 und 20."_s;
const QString NoPartitionNote = u" Endet ein Aufruf in Zeile 3 (min ≥ max), bleiben Pivot, "
                                u"Reihe und Aufrufe leer."_s;

// What the pupil does, for the numbers and the extent of the sheet.
QString Instructions(const Worksheet& sheet) {
    const QString first = u"QuickSort(1, %1)"_s.arg(sheet.numbers.size());
    const QString positions = u"; die Positionen zählen ab 1. "_s;
    if (sheet.extent.kind == Extent::Kind::FirstPartition)
        return u"Führen Sie nur den ersten Aufruf %1 von Hand nach dem Programmtext aus, bis "
               u"seine Schleife endet"_s.arg(first) +
               positions + u"Tragen Sie in die Zeile ein: "_s + WhatToEnter;
    const QString sort = u"Sortieren Sie die Zahlen von Hand nach dem Programmtext, beginnend "
                         u"mit %1"_s.arg(first);
    if (!sheet.WholeRun())
        return sort + u", bis QuickSort %1-mal aufgerufen wurde"_s.arg(sheet.CallsAsked()) +
               positions +
               u"Tragen Sie die ersten %1 Aufrufe in der Reihenfolge der Aufrufe je in eine "
               u"Zeile ein: "_s.arg(sheet.CallsAsked()) +
               WhatToEnter + NoPartitionNote;
    return sort + positions +
           u"Tragen Sie jeden Aufruf von QuickSort in der Reihenfolge der Aufrufe in eine Zeile "
           u"ein: "_s +
           WhatToEnter + NoPartitionNote;
}

// The seed after a title, so a row drawn from it can be made again.
QString WithSeed(const QString& text, const Worksheet& sheet) {
    if (!sheet.seed)
        return text;
    return u"%1 (Saat %2)"_s.arg(text).arg(*sheet.seed);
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

// The numbers in boxes under their positions; in two lines when they are wide. Fewer than
// fifteen numbers keep the boxes of fifteen.
Block NumbersBlock(const PageUnits& units, double width, const std::vector<std::int32_t>& row) {
    const int count = static_cast<int>(row.size());
    const double gap = units.Mm(1.5);
    int perLine = MostNumbers;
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
        } else if (perLine == MostNumbers) {
            perLine = (MostNumbers + 1) / 2;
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
    const int lines = (count + perLine - 1) / perLine;
    const double box = boxWidth();
    Block block;
    block.height = lines * lineHeight - units.Mm(2);
    block.paint = [=](QPainter& painter, double top) {
        for (int i = 0; i < count; ++i) {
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

// The blocks of one sheet on one device: its task, its solution and their footer. The blocks
// paint through the table, so they live no longer than this.
class SheetBlocks {
public:
    SheetBlocks(QPagedPaintDevice& device, const Worksheet& sheet)
        : units_(device), width_(device.width()), sheet_(sheet), table_(units_, width_, sheet) {}

    std::vector<Block> Task() const {
        std::vector<Block> blocks = {
            TitleBlock(units_, width_, Title, true),
            TextBlock(units_, width_, units_.Sans(9.5), Instructions(sheet_), units_.Mm(4)),
            Heading(units_, width_, WithSeed(u"Die Zahlen"_s, sheet_)),
            NumbersBlock(units_, width_, sheet_.numbers),
        };
        if (const QString rule = trace::RuleDescription(sheet_.calls.Rule(), sheet_.calls.Seed());
            !rule.isEmpty())
            blocks.push_back(TextBlock(units_, width_, units_.Sans(10.5), rule, units_.Mm(3)));
        blocks.push_back(Heading(units_, width_, u"Der Programmtext (%1)"_s.arg(sheet_.language)));
        blocks.push_back(ListingBlock(units_, width_, sheet_.listing));
        blocks.push_back(Heading(units_, width_, u"Die Aufrufe von QuickSort"_s));
        Append(blocks, table_.Blocks(false));
        return blocks;
    }

    // Begins a page of its own.
    std::vector<Block> Solution() const {
        Block title = TitleBlock(units_, width_, WithSeed(u"Lösung"_s, sheet_), false);
        title.newPage = true;
        std::vector<Block> blocks = {title,
                                     Heading(units_, width_, u"Die Aufrufe von QuickSort"_s)};
        Append(blocks, table_.Blocks(true));
        blocks.push_back(table_.Legend());
        blocks.push_back(CallTreeBlock(units_, width_, sheet_));
        return blocks;
    }

    QString Footer() const {
        const QString footer = u"Velmoraq – "_s + Title;
        return sheet_.seed ? u"%1 – Saat %2"_s.arg(footer).arg(*sheet_.seed) : footer;
    }

private:
    const PageUnits units_;
    const double width_;
    const Worksheet& sheet_;
    const CallTable table_;
};

QString WritePdf(const QString& path, const std::function<void(QPagedPaintDevice&)>& paint) {
    return WriteRegularFile(path, [&paint](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setPageLayout(WorksheetPageLayout());
        writer.setTitle(Title);
        writer.setCreator(u"Velmoraq"_s);
        paint(writer);
    });
}

} // namespace

void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet) {
    const SheetBlocks blocks(device, sheet);
    std::vector<Block> pages = blocks.Task();
    if (sheet.withSolution)
        Append(pages, blocks.Solution());
    PagePainter(device).Paint(pages, blocks.Footer());
}

void PaintClassSet(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets,
                   bool withTasks) {
    PagePainter pages(device);
    if (withTasks)
        for (const Worksheet& sheet : sheets) {
            const SheetBlocks blocks(device, sheet);
            pages.Paint(blocks.Task(), blocks.Footer());
        }
    for (const Worksheet& sheet : sheets) {
        if (!sheet.withSolution)
            continue;
        const SheetBlocks blocks(device, sheet);
        pages.Paint(blocks.Solution(), blocks.Footer());
    }
}

QString WriteWorksheetPdf(const QString& path, const Worksheet& sheet) {
    return WritePdf(path, [&sheet](QPagedPaintDevice& device) { PaintWorksheet(device, sheet); });
}

QString WriteClassSetPdf(const QString& path, const std::vector<Worksheet>& sheets,
                         bool withTasks) {
    return WritePdf(path, [&sheets, withTasks](QPagedPaintDevice& device) {
        PaintClassSet(device, sheets, withTasks);
    });
}

} // namespace sheet
