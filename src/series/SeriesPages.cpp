// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesPages.h"

#include "series/SeriesTableModel.h"
#include "sheet/Pages.h"
#include "sheet/WriteFile.h"

#include <QPdfWriter>
#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace series {

namespace {

// The first page's heading, the PDF's title, and part of the text passed to PagePainter.
const QString Title = u"Versuchsreihe"_s;
// The chart's share of the first page's height.
constexpr double ChartHeightMm = 105;
// Rule and kind are words, the rest numbers.
constexpr int WordColumns = 2;

// The columns of the table, as wide as their widest text at a size that fits the page.
class TableColumns {
public:
    // Tries font sizes from 8 pt down in steps of 0.25 until the natural widths fit. If nothing
    // above 5 pt fits, the loop ends at 5 pt, and the table can then be wider than the page.
    TableColumns(const sheet::PageUnits& units, double width, const std::vector<QStringList>& rows)
        : units_(units) {
        for (points_ = 8; points_ > 5; points_ -= 0.25)
            if (Measure(rows) <= width)
                break;
        // Measuring again sets widths_ for the final size, which the loop leaves unmeasured when
        // it runs out at 5 pt; any room left over is shared equally among the columns.
        const double spare = std::max(0.0, width - Measure(rows));
        for (double& column : widths_)
            column += spare / widths_.size();
    }

    QFont Font(bool bold = false) const { return units_.Sans(points_, bold); }
    // A row is one line of the regular font plus 1 mm.
    double RowHeight() const { return units_.LineHeight(Font()) + units_.Mm(1); }

    // A line of texts, a frame round each cell, numbers right-aligned.
    void Paint(QPainter& painter, double top, const QStringList& texts, bool head) const {
        const double height = head ? HeadHeight() : RowHeight();
        painter.setFont(Font(head));
        double left = 0;
        // The 0.8 mm inset on each side stays within the 2 mm that Measure adds to every width.
        const double pad = units_.Mm(0.8);
        for (int column = 0; column < texts.size(); ++column) {
            const QRectF cell(left, top, widths_[std::size_t(column)], height);
            if (head)
                painter.fillRect(cell, QColor(0xEE, 0xEE, 0xEE));
            painter.setPen(QPen(Qt::gray, units_.Mm(0.15)));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            // Head cells and word columns are left-aligned; numbers are right-aligned so their
            // digits line up.
            const auto align = head || column < WordColumns ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(cell.adjusted(pad, 0, -pad, 0),
                             align | Qt::AlignVCenter | Qt::TextWordWrap, texts[column]);
            left += cell.width();
        }
    }

    // Titles wrap after their first word ("Vergleiche" over "Median").
    double HeadHeight() const { return 2 * units_.LineHeight(Font(true)) + units_.Mm(1); }

private:
    // Needs at least one row, whose length sets the column count; PaintSeries always puts the
    // titles first. Word columns are measured whole, number columns only by their widest word
    // since they may wrap, and the bold face is used throughout so head titles fit too.
    double Measure(const std::vector<QStringList>& rows) {
        widths_.assign(rows.front().size(), 0);
        const double pad = units_.Mm(2);
        for (const QStringList& row : rows)
            for (int column = 0; column < row.size(); ++column)
                for (const QString& word : row[column].split(u' ', Qt::SkipEmptyParts))
                    widths_[std::size_t(column)] = std::max(
                        widths_[std::size_t(column)],
                        units_.TextWidth(Font(true), column < WordColumns ? row[column] : word) +
                            pad);
        double total = 0;
        for (const double column : widths_)
            total += column;
        return total;
    }

    // A reference to the caller's units, so a TableColumns must not outlive the PageUnits it was
    // made with; PaintSeries keeps both within one call.
    const sheet::PageUnits& units_;
    double points_ = 8;
    std::vector<double> widths_;
};

// The head block comes first, with the given space before it, and is marked to stay with the next
// block. Each row block holds a shared pointer to the head as headOnNewPage, and rows start at
// index 1 because index 0 holds the titles.
std::vector<sheet::Block> TableBlocks(const std::shared_ptr<const TableColumns>& columns,
                                      const std::vector<QStringList>& rows, double spaceBefore) {
    const QStringList titles = SeriesTableModel::Titles();
    auto head = std::make_shared<sheet::Block>();
    head->height = columns->HeadHeight();
    head->keepWithNext = true;
    head->paint = [columns, titles](QPainter& painter, double top) {
        columns->Paint(painter, top, titles, true);
    };
    std::vector<sheet::Block> blocks = {*head};
    blocks.front().spaceBefore = spaceBefore;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        sheet::Block line;
        line.height = columns->RowHeight();
        line.headOnNewPage = head;
        // Each row's texts are copied into its paint function and the columns are shared, so every
        // block carries all it needs to paint.
        line.paint = [columns, texts = rows[row]](QPainter& painter, double top) {
            columns->Paint(painter, top, texts, false);
        };
        blocks.push_back(std::move(line));
    }
    return blocks;
}

} // namespace

QPageLayout SeriesPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

void PaintSeries(QPagedPaintDevice& device, const SeriesPrint& print) {
    const sheet::PageUnits units(device);
    const double width = device.width();
    std::vector<QStringList> rows = {SeriesTableModel::Titles()};
    for (const experiment::SeriesLine& line : print.lines)
        rows.push_back(SeriesTableModel::Texts(line));
    // One column set, measured over the titles and all lines, serves every page, so each column
    // keeps its width across page breaks.
    const auto columns = std::make_shared<const TableColumns>(units, width, rows);

    sheet::Block title = sheet::TextBlock(units, width, units.Sans(16, true), Title, 0);
    sheet::Block plan = sheet::TextBlock(units, width, units.Sans(10), print.plan, units.Mm(2));
    sheet::Block chart;
    chart.height = units.Mm(ChartHeightMm);
    chart.spaceBefore = units.Mm(3);
    // print is captured by reference and must outlive painting; PaintSeries paints the whole
    // document before it returns.
    chart.paint = [&print, width, height = chart.height](QPainter& painter, double top) {
        print.paintChart(painter, QRectF(0, top, width, height));
    };
    std::vector<sheet::Block> blocks = {title, plan, chart};
    for (sheet::Block& block : TableBlocks(columns, rows, units.Mm(4)))
        blocks.push_back(std::move(block));
    sheet::PagePainter(device).Paint(blocks, u"Velmoraq – "_s + Title + u" – "_s + print.plan);
}

QString WriteSeriesPdf(const QString& path, const SeriesPrint& print) {
    return sheet::WriteRegularFile(path, [&print](QIODevice& file) {
        // The writer paints straight into the file device that WriteRegularFile hands over, and it
        // goes out of scope inside this callback.
        QPdfWriter writer(&file);
        writer.setPageLayout(SeriesPageLayout());
        writer.setTitle(Title);
        writer.setCreator(u"Velmoraq"_s);
        PaintSeries(writer, print);
    });
}

} // namespace series
