// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/Pages.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Holds the top of a block on its page. The block is pointed to, not copied, so the blocks and
// their heads must outlive the pages.
struct Placed {
    const Block* block;
    double top;
};
using Page = std::vector<Placed>;

// Height a block needs on its page: itself and every block it keeps with it.
double HeightWithFollowers(const std::vector<Block>& blocks, std::size_t i) {
    double height = blocks[i].height;
    // Follows the chain of keepWithNext. With heights 10, 5 and 8, the first two keeping with the
    // next and spaceBefore 2 on each, the first block needs 10+2+5+2+8 = 27.
    for (std::size_t j = i; j + 1 < blocks.size() && blocks[j].keepWithNext; ++j)
        height += blocks[j + 1].spaceBefore + blocks[j + 1].height;
    return height;
}

// Fills the pages top to bottom; a block begins a new page when it asks for one, when it
// does not fit with the blocks it keeps with it, or when its index is in `breaks`.
std::vector<Page> Paginate(const std::vector<Block>& blocks, double pageHeight,
                           const std::set<std::size_t>& breaks) {
    // Starts with one empty page. y is the height already used on the current page.
    std::vector<Page> pages(1);
    double y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        // The first block on a page drops its spaceBefore.
        double space = pages.back().empty() ? 0 : block.spaceBefore;
        const bool full = y + space + HeightWithFollowers(blocks, i) > pageHeight;
        // A block never leaves a page that is still empty, so a block taller than the page stands
        // alone and overflows instead of opening empty pages.
        if (!pages.back().empty() && (block.newPage || full || breaks.contains(i))) {
            pages.emplace_back();
            y = 0;
            space = 0;
            // A repeated table head goes to the top of the new page and moves the block down by
            // the head's height.
            if (block.headOnNewPage) {
                pages.back().push_back({block.headOnNewPage.get(), 0});
                y = block.headOnNewPage->height;
            }
        }
        pages.back().push_back({&block, y + space});
        y += space + block.height;
    }
    return pages;
}

// The rows of one table: consecutive blocks that repeat the same head on a new page.
struct TableRows {
    std::size_t first;
    std::size_t last;
};

std::vector<TableRows> Tables(const std::vector<Block>& blocks) {
    std::vector<TableRows> tables;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (!blocks[i].headOnNewPage)
            continue;
        // A block joins the current table only if it directly follows the last row and shares the
        // very same head object. Two tables with equal-looking heads therefore stay apart.
        if (!tables.empty() && tables.back().last + 1 == i &&
            blocks[tables.back().last].headOnNewPage == blocks[i].headOnNewPage)
            tables.back().last = i;
        else
            tables.push_back({i, i});
    }
    return tables;
}

// The page each block of `blocks` stands on.
std::vector<std::size_t> PageOfBlock(const std::vector<Block>& blocks,
                                     const std::vector<Page>& pages) {
    std::vector<std::size_t> pageOf(blocks.size());
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const Placed& placed : pages[p])
            if (placed.block >= blocks.data() && placed.block < blocks.data() + blocks.size())
                pageOf[static_cast<std::size_t>(placed.block - blocks.data())] = p;
    return pageOf;
}

// A table that ends with a few rows alone on its last page is split evenly over the pages it
// needs, so no page holds a few lines only; pages whose table goes on below are left alone,
// and so is a split that would need another page.
std::vector<Page> PaginateEvenly(const std::vector<Block>& blocks, double pageHeight) {
    std::set<std::size_t> breaks;
    std::vector<Page> pages = Paginate(blocks, pageHeight, breaks);
    for (const TableRows& table : Tables(blocks)) {
        // Recomputed for each table, since an accepted split moves the blocks after it.
        const std::vector<std::size_t> pageOf = PageOfBlock(blocks, pages);
        const std::size_t firstPage = pageOf[table.first];
        const std::size_t lastPage = pageOf[table.last];
        const bool aloneAtTheEnd =
            table.last + 1 == blocks.size() || pageOf[table.last + 1] != lastPage;
        if (firstPage == lastPage || !aloneAtTheEnd)
            continue;
        const std::size_t rows = table.last - table.first + 1;
        const std::size_t spanned = lastPage - firstPage + 1;
        // Rows per page, rounded up. With 23 rows over 3 pages this gives 8, so breaks go before
        // rows first+8 and first+16.
        const std::size_t perPage = (rows + spanned - 1) / spanned;
        const auto onFirstPage = static_cast<std::size_t>(
            std::count(pageOf.begin() + static_cast<std::ptrdiff_t>(table.first),
                       pageOf.begin() + static_cast<std::ptrdiff_t>(table.last) + 1, firstPage));
        // If the first page already holds no more than its share, breaking earlier would not even
        // the pages out.
        if (onFirstPage <= perPage)
            continue;
        // Breaks kept from earlier tables go into every new pass, so their splits survive.
        std::set<std::size_t> even = breaks;
        for (std::size_t row = table.first + perPage; row <= table.last; row += perPage)
            even.insert(row);
        std::vector<Page> evenPages = Paginate(blocks, pageHeight, even);
        // The even split is dropped when it would need more pages.
        if (evenPages.size() == pages.size()) {
            breaks = std::move(even);
            pages = std::move(evenPages);
        }
    }
    return pages;
}

void PaintFooter(QPainter& painter, const PageUnits& units, double width, double bottom,
                 const QString& footer, int page, int pages) {
    const QFont font = units.Sans(7.5);
    // This must match footerHeight in Paint, which reserves the same 7.5 point line plus 4 mm.
    const double height = units.LineHeight(font);
    const QRectF line(0, bottom - height, width, height);
    painter.setFont(font);
    painter.setPen(QPen(Qt::darkGray, units.Mm(0.15)));
    painter.drawLine(QPointF(0, line.top() - units.Mm(1)),
                     QPointF(width, line.top() - units.Mm(1)));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, footer);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     u"Seite %1 von %2"_s.arg(page).arg(pages));
}

} // namespace

// A4 portrait with 12 mm margins on every side, measured in millimetres.
QPageLayout WorksheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

double PageUnits::Mm(double mm) const {
    // Converts through the device's vertical logical resolution. At 300 dpi, 25.4 mm gives 300
    // device units.
    return mm * device_.logicalDpiY() / MillimetresPerInch;
}

QFont PageUnits::Sans(double points, bool bold) const {
    // The style hint lets Qt substitute another sans-serif face when this family is missing.
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont PageUnits::Mono(double points) const {
    QFont font(u"Liberation Mono"_s);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

double PageUnits::TextWidth(const QFont& font, const QString& text) const {
    // Metrics are taken for the paint device, so widths and heights match what gets painted there.
    return QFontMetricsF(font, &device_).horizontalAdvance(text);
}

double PageUnits::LineHeight(const QFont& font) const {
    return QFontMetricsF(font, &device_).lineSpacing();
}

double PageUnits::Ascent(const QFont& font) const {
    return QFontMetricsF(font, &device_).ascent();
}

WrappedText::WrappedText(const PageUnits& units, const QFont& font, const QString& text,
                         double width)
    : layout_(std::make_shared<QTextLayout>(text, font, &units.device_)) {
    QTextOption option;
    // Breaks at word boundaries, and anywhere inside a word wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->beginLayout();
    // Each line gets the full width and is placed under the previous one. height_ sums the line
    // heights into the text's height.
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
    }
    layout_->endLayout();
}

void WrappedText::Paint(QPainter& painter, QPointF topLeft) const {
    layout_->draw(&painter, topLeft);
}

Block TextBlock(const PageUnits& units, double width, const QFont& font, const QString& text,
                double spaceBefore) {
    const WrappedText wrapped(units, font, text, width);
    Block block;
    block.height = wrapped.Height();
    block.spaceBefore = spaceBefore;
    // The lambda captures the wrapped text by value, keeping its layout alive after this function
    // returns.
    block.paint = [wrapped](QPainter& painter, double top) {
        // Resets the pen, because earlier painting such as the footer's gray rule may have changed
        // it.
        painter.setPen(Qt::black);
        wrapped.Paint(painter, QPointF(0, top));
    };
    return block;
}

PagePainter::PagePainter(QPagedPaintDevice& device) : device_(device), painter_(&device) {}

void PagePainter::Paint(const std::vector<Block>& blocks, const QString& footer) {
    const PageUnits units(device_);
    // Room kept free for the footer, taken off the page height before pagination.
    const double footerHeight = units.LineHeight(units.Sans(7.5)) + units.Mm(4);
    const std::vector<Page> pages = PaginateEvenly(blocks, device_.height() - footerHeight);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // firstPage_ persists across calls, so a second Paint starts a new page of the same device
        // instead of drawing over the last one.
        if (!firstPage_)
            device_.newPage();
        firstPage_ = false;
        for (const Placed& placed : pages[p])
            placed.block->paint(painter_, placed.top);
        // The footer sits at the bottom edge of the device. Page numbers count only the pages of
        // this call.
        PaintFooter(painter_, units, device_.width(), device_.height(), footer,
                    static_cast<int>(p) + 1, static_cast<int>(pages.size()));
    }
}

} // namespace sheet
