// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextLayout;

namespace sheet {

// A4 portrait with margins most printers can reach.
QPageLayout WorksheetPageLayout();

// Lengths and fonts on one page device: millimetres to device pixels, text measured for it.
class PageUnits {
public:
    explicit PageUnits(QPaintDevice& device) : device_(device) {}

    double Mm(double mm) const;
    QFont Sans(double points, bool bold = false) const;
    QFont Mono(double points) const;
    double TextWidth(const QFont& font, const QString& text) const;
    double LineHeight(const QFont& font) const;
    double Ascent(const QFont& font) const;

private:
    friend class WrappedText;
    QPaintDevice& device_;
};

// Text wrapped into a width: at blanks where it can, inside a word that is longer than a line.
class WrappedText {
public:
    WrappedText(const PageUnits& units, const QFont& font, const QString& text, double width);

    double Height() const { return height_; }
    void Paint(QPainter& painter, QPointF topLeft) const;

private:
    std::shared_ptr<QTextLayout> layout_;
    double height_ = 0;
};

// A piece of a page. It paints itself with its top at `top`, starting at the left margin.
struct Block {
    double height = 0;
    std::function<void(QPainter&, double top)> paint;
    // Space above the block; none at the top of a page.
    double spaceBefore = 0;
    bool newPage = false;
    // A heading or a table's head stays on the page of the block after it.
    bool keepWithNext = false;
    // Painted first when this block has to begin a page: the head of a table whose rows go on.
    std::shared_ptr<const Block> headOnNewPage;
};

// A block of black text wrapped into `width`.
Block TextBlock(const PageUnits& units, double width, const QFont& font, const QString& text,
                double spaceBefore = 0);

// Paints documents one after another on the device's pages. Each document begins a page, is
// laid out top to bottom, and numbers its own pages in its footer.
class PagePainter {
public:
    explicit PagePainter(QPagedPaintDevice& device);

    // Lays the blocks out on pages and paints them; every page ends with `footer` and "Seite
    // n von m" of this document.
    void Paint(const std::vector<Block>& blocks, const QString& footer);

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    bool firstPage_ = true;
};

} // namespace sheet
