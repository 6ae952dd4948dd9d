// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallTreeView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace calls {

namespace {

// Room between a node's border and its text, on each side: more than the thickest border.
constexpr int TextPadding = 5;
// The widest border a node has; rows leave room for it above and below the text.
constexpr int ThickestBorder = 4;
// A node is two pixels narrower than its cells, and the cells' edges fall on whole pixels.
constexpr int NodeMargin = 4;
// The pivot's mark at the foot of a node, below the text.
constexpr int MarkHeight = 3;

// The tick of a finished call, left of the text; the text keeps as much room on the right.
int TickRoom(const QFontMetrics& metrics) {
    // With a line height of 18 pixels the tick gets 6 pixels; Lines subtracts this room on both
    // sides of the text.
    return metrics.height() / 3;
}

// The depth numbers stand left of the tree, the positions above it.
int AxisWidth(const QFontMetrics& metrics) {
    // Ten pixels beyond the word "Tiefe" leave space for the gap that paintEvent keeps before the
    // tree.
    return metrics.horizontalAdvance(u"Tiefe"_s) + 10;
}
int HeaderHeight(const QFontMetrics& metrics) {
    return metrics.lineSpacing() + 6;
}

// An empty range still takes one cell, so its dashed box has a width where the range would begin.
int Cells(const trace::Call& call) {
    return call.min > call.max ? 1 : call.max - call.min + 1;
}

// The factory answers only for the two widget classes named here; every other object gets nullptr,
// so Qt falls back to its own interfaces.
QAccessibleInterface* AccessibleCalls(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("calls::CallNode"))
        return new QAccessibleWidget(widget, QAccessible::ListItem);
    if (className == QLatin1String("calls::CallTreeView"))
        return new QAccessibleWidget(widget, QAccessible::List);
    return nullptr;
}

} // namespace

CallNode::CallNode(QWidget* parent, const CallsLook* look) : QWidget(parent), look_(look) {}

void CallNode::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

// A screen reader hears of every change of name or description, so only changes are set.
void CallNode::Show(const trace::Call& call, CallState state) {
    // Both texts are built first and compared with what the widget already carries; only a change
    // stores the call and repaints.
    const QString name = CallName(call);
    const QString description = StateText(state);
    if (name == accessibleName() && description == accessibleDescription())
        return;
    call_ = call;
    state_ = state;
    setAccessibleName(name);
    setAccessibleDescription(description);
    setToolTip(name + u" – "_s + description);
    update();
}

void CallNode::SetLook(const CallsLook* look) {
    look_ = look;
    update();
}

QFont CallNode::TextFont() const {
    QFont face = font();
    face.setBold(state_ == CallState::Current);
    return face;
}

void CallNode::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const NodeLook& look = Look();
    QPen pen(look.ink, look.border);
    // An empty range has no cells of its own: a dashed box where it would begin.
    if (call_.min > call_.max)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(look.fill);
    // A pen is centred on the path, so pulling the rectangle in by half the border keeps the whole
    // border inside the widget.
    const qreal inset = look.border / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);

    if (call_.pivot) {
        // Example: width 120 and a call from 2 to 5 give 4 cells of 30 pixels each; a pivot at
        // place 3 puts the mark at (3 − 2 + 0.5) × 30 = 45, the middle of its cell.
        const qreal cell = qreal(width()) / Cells(call_);
        const qreal x = (call_.pivotPlace - call_.min + 0.5) * cell;
        QPainterPath mark;
        // The triangle stands on the bottom pixel row, 4 × MarkHeight = 12 pixels wide and
        // MarkHeight high.
        mark.moveTo(x - 2 * MarkHeight, height() - 1);
        mark.lineTo(x + 2 * MarkHeight, height() - 1);
        mark.lineTo(x, height() - 1 - MarkHeight);
        mark.closeSubpath();
        // An invalid pivotMark colour in the look falls back to the node's ink.
        painter.fillPath(mark, look_->pivotMark.isValid() ? look_->pivotMark : look.ink);
    }
    if (state_ == CallState::Finished)
        PaintTick(painter, look);

    const auto [first, second] = Lines();
    painter.setFont(TextFont());
    painter.setPen(look.ink);
    const int line = QFontMetrics(TextFont()).lineSpacing();
    // The two text lines are centred in the height that remains above the pivot mark.
    const int top = (height() - MarkHeight - 2 * line) / 2;
    // A node wider than the view keeps its text in the part that shows.
    const QRect shown = visibleRegion().boundingRect();
    // When no part of the node is visible, the text is centred on the node's full width.
    const int left = shown.isEmpty() ? 0 : shown.left();
    const int across = shown.isEmpty() ? width() : shown.width();
    painter.drawText(QRect(left, top, across, line), Qt::AlignCenter, first);
    painter.drawText(QRect(left, top + line, across, line), Qt::AlignCenter, second);
}

void CallNode::PaintTick(QPainter& painter, const NodeLook& look) const {
    const qreal size = TickRoom(fontMetrics());
    const QPointF corner(look.border + 2, look.border + 2);
    QPainterPath tick;
    tick.moveTo(corner + QPointF(0, size / 2));
    tick.lineTo(corner + QPointF(size / 3, size));
    tick.lineTo(corner + QPointF(size, 0));
    // The stroke is a quarter of the tick's size, but at least 1.5 pixels, so small fonts still
    // show it.
    painter.strokePath(tick, QPen(look.ink, std::max(1.5, size / 4)));
}

std::pair<QString, QString> CallNode::Lines() const {
    const QFontMetrics metrics(TextFont());
    // The tick room is measured with the plain font while the text is measured with TextFont,
    // which is bold for the current call. Example: width 100 and tick room 6 leave 100 − 2 × (5 +
    // 6) = 78 pixels.
    const int room = width() - 2 * (TextPadding + TickRoom(fontMetrics()));
    for (const auto& [first, second] : NodeLines(call_))
        if (metrics.horizontalAdvance(first) <= room && metrics.horizontalAdvance(second) <= room)
            return {first, second};
    // If even the barest pair is too wide, the node shows no text.
    return {};
}

CallTreeView::CallTreeView(QWidget* parent) : QWidget(parent), look_(&LookOf(false)) {
    // One factory serves the nodes of every tree view.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(AccessibleCalls);
        return true;
    }();
    setAccessibleName(u"Baum der Aufrufe"_s);
    setAutoFillBackground(true);
    SetLook(*look_);
}

void CallTreeView::SetLook(const CallsLook& look) {
    look_ = &look;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look.ground);
    colours.setColor(QPalette::WindowText, look.axisText);
    setPalette(colours);
    for (CallNode* node : nodes_)
        node->SetLook(look_);
    update();
}

void CallTreeView::Show(const trace::CallTree& tree) {
    const auto& calls = tree.Nodes();
    // The first call sorts every number of the run.
    if (!calls.empty() && calls.front().max + 1 != positions_) {
        positions_ = std::max(calls.front().max + 1, 1);
        updateGeometry();
        update();
    }
    // Nodes are reused by index: surplus nodes are deleted from the end and missing ones are
    // appended. The index captured for each click therefore keeps matching the call that the node
    // shows.
    while (nodes_.size() > calls.size()) {
        delete nodes_.back();
        nodes_.pop_back();
    }
    while (nodes_.size() < calls.size()) {
        auto* node = new CallNode(this, look_);
        const int call = static_cast<int>(nodes_.size());
        connect(node, &CallNode::Clicked, this, [this, call] { emit CallClicked(call); });
        nodes_.push_back(node);
    }
    for (std::size_t i = 0; i < calls.size(); ++i)
        nodes_[i]->Show(calls[i], StateOf(tree, static_cast<int>(i)));
    PlaceNodes();
    // Children created after the view is shown stay hidden until they are shown explicitly.
    for (CallNode* node : nodes_)
        node->show();
    if (empty_ != calls.empty()) {
        empty_ = calls.empty();
        update();
    }
}

QSize CallTreeView::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    // A column is as wide as "Element" in bold with its padding and tick room on both sides, plus
    // the node margin. A row is two bold lines, the mark and the thickest border above and below,
    // plus 4 pixels.
    const int column = boldMetrics.horizontalAdvance(u"Element"_s) +
                       2 * (TextPadding + TickRoom(metrics)) + NodeMargin;
    const int row = 2 * boldMetrics.lineSpacing() + MarkHeight + 2 * ThickestBorder + 4;
    // The grid is square, positions_ columns by positions_ depth rows, since paintEvent draws one
    // band for each depth up to positions_.
    return {AxisWidth(metrics) + positions_ * column + 2,
            HeaderHeight(metrics) + positions_ * row + 2};
}

QSize CallTreeView::sizeHint() const {
    return minimumSizeHint();
}

int CallTreeView::AxisRoom() const {
    return AxisWidth(fontMetrics());
}

CallTreeView::Grid CallTreeView::CurrentGrid() const {
    const QFontMetrics metrics = fontMetrics();
    Grid grid;
    grid.axis = AxisWidth(metrics);
    grid.header = HeaderHeight(metrics);
    // Cells are fractional so the grid fills the view exactly. Example: width 602, axis 40 and 15
    // positions give (602 − 40 − 2) / 15 ≈ 37.33 pixels per column.
    grid.column = (width() - grid.axis - 2) / double(positions_);
    grid.row = (height() - grid.header - 2) / double(positions_);
    return grid;
}

QRect CallTreeView::NodeRect(const trace::Call& call, const Grid& grid) const {
    // Depth 1 occupies the first row. Example: axis 40, column 37.33, header 20, row 30 and a call
    // from 2 to 4 at depth 2 give left 114.67 and right 226.67, so the node spans x 115 to 225 and
    // y 51 to 78.
    const double left = grid.axis + call.min * grid.column;
    const double right = left + Cells(call) * grid.column;
    const double top = grid.header + (call.depth - 1) * grid.row;
    return QRect(QPoint(int(left) + 1, int(top) + 1),
                 QPoint(int(right) - 1, int(top + grid.row) - 2));
}

void CallTreeView::PlaceNodes() {
    const Grid grid = CurrentGrid();
    for (CallNode* node : nodes_)
        node->setGeometry(NodeRect(node->Call(), grid));
}

// Column and row sizes follow the widget's size, so every resize places the nodes anew.
void CallTreeView::resizeEvent(QResizeEvent*) {
    PlaceNodes();
}

void CallTreeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Grid grid = CurrentGrid();
    const int right = grid.axis + int(positions_ * grid.column);
    for (int depth = 1; depth <= positions_; ++depth) {
        const QRectF band(0, grid.header + (depth - 1) * grid.row, width(), grid.row);
        // Every even depth gets a shaded band, and each band's depth number is right-aligned 4
        // pixels short of the tree.
        if (depth % 2 == 0)
            painter.fillRect(band, look_->band);
        painter.setPen(look_->axisText);
        painter.drawText(QRectF(0, band.top(), grid.axis - 4, band.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(depth));
    }
    painter.drawText(QRect(0, 0, grid.axis - 4, grid.header), Qt::AlignRight | Qt::AlignVCenter,
                     u"Tiefe"_s);
    // Each position gets a grid line at the left edge of its column and a 1-based number above it;
    // the line at the right end and the one under the header close the grid.
    for (int p = 0; p < positions_; ++p) {
        const double left = grid.axis + p * grid.column;
        painter.setPen(look_->gridLine);
        painter.drawLine(QPointF(left, grid.header), QPointF(left, height()));
        painter.setPen(look_->axisText);
        painter.drawText(QRectF(left, 0, grid.column, grid.header), Qt::AlignCenter,
                         QString::number(p + 1));
    }
    painter.setPen(look_->gridLine);
    painter.drawLine(right, grid.header, right, height());
    painter.drawLine(0, grid.header, width(), grid.header);
    // The hint fills the tree's area only while the last tree shown had no calls.
    if (empty_) {
        painter.setPen(look_->hintText);
        painter.drawText(rect().adjusted(grid.axis, grid.header, 0, 0),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         u"Der Baum der Aufrufe wächst hier, sobald ein Lauf beginnt."_s);
    }
}

} // namespace calls
