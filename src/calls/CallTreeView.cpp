// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallTreeView.h"

#include "trace/Display.h"
#include "ui/Colour.h"
#include "ui/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace calls {

namespace {

constexpr int Positions = 15;
// Each call sorts at least one number less than its caller, so fifteen numbers nest at most
// fifteen deep.
constexpr int Depths = 15;

// Room between a node's border and its text, on each side.
constexpr int TextPadding = 3;
// A node is two pixels narrower than its cells, and the cells' edges fall on whole pixels.
constexpr int NodeMargin = 4;
// The pivot's mark at the foot of a node, below the text.
constexpr int MarkHeight = 3;

const QColor Band(0xF2, 0xF2, 0xF2);
const QColor GridLine(0xD8, 0xD8, 0xD8);
const QColor PivotBlue(0x00, 0x00, 0xFF);

struct NodeColours {
    QColor fill;
    QColor ink;
    int border;
};

// The current call in the colours of the marked row, finished calls in the colour of a
// finished run's cells.
NodeColours ColoursOf(CallState state) {
    switch (state) {
    case CallState::Current:
        return {ui::ToQColor(ui::Yellow), ui::ToQColor(ui::Red), 2};
    case CallState::Finished:
        return {ui::ToQColor(trace::Finished), QColor(0x60, 0x60, 0x60), 1};
    case CallState::Waiting:
        break;
    }
    return {ui::ToQColor(ui::White), ui::ToQColor(ui::Black), 1};
}

// The depth numbers stand left of the tree, the positions above it.
int AxisWidth(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(u"Tiefe"_s) + 10;
}
int HeaderHeight(const QFontMetrics& metrics) {
    return metrics.lineSpacing() + 6;
}

int Cells(const trace::Call& call) {
    return call.min > call.max ? 1 : call.max - call.min + 1;
}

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

CallNode::CallNode(QWidget* parent) : QWidget(parent) {}

// A screen reader hears of every change of name or description, so only changes are set.
void CallNode::Show(const trace::Call& call, CallState state) {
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

void CallNode::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const NodeColours colours = ColoursOf(state_);
    QPen pen(colours.ink, colours.border);
    // An empty range has no cells of its own: a dashed box where it would begin.
    if (call_.min > call_.max)
        pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(colours.fill);
    const qreal inset = colours.border / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);

    if (call_.pivot) {
        const qreal cell = qreal(width()) / Cells(call_);
        const qreal x = (call_.pivotPlace - call_.min + 0.5) * cell;
        QPainterPath mark;
        mark.moveTo(x - 2 * MarkHeight, height() - 1);
        mark.lineTo(x + 2 * MarkHeight, height() - 1);
        mark.lineTo(x, height() - 1 - MarkHeight);
        mark.closeSubpath();
        painter.fillPath(mark, PivotBlue);
    }

    const auto [first, second] = Lines();
    painter.setPen(colours.ink);
    const int line = fontMetrics().lineSpacing();
    const int top = (height() - MarkHeight - 2 * line) / 2;
    painter.drawText(QRect(0, top, width(), line), Qt::AlignCenter, first);
    painter.drawText(QRect(0, top + line, width(), line), Qt::AlignCenter, second);
}

std::pair<QString, QString> CallNode::Lines() const {
    const QFontMetrics metrics = fontMetrics();
    const int room = width() - 2 * TextPadding;
    for (const auto& [first, second] : NodeLines(call_))
        if (metrics.horizontalAdvance(first) <= room && metrics.horizontalAdvance(second) <= room)
            return {first, second};
    return {};
}

CallTreeView::CallTreeView(QWidget* parent) : QWidget(parent) {
    // One factory serves the nodes of every tree view.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(AccessibleCalls);
        return true;
    }();
    setAccessibleName(u"Baum der Aufrufe"_s);
    setFont(ui::ToQFont({8.25, false}));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void CallTreeView::Show(const trace::CallTree& tree) {
    const auto& calls = tree.Nodes();
    while (nodes_.size() > calls.size()) {
        delete nodes_.back();
        nodes_.pop_back();
    }
    while (nodes_.size() < calls.size())
        nodes_.push_back(new CallNode(this));
    for (std::size_t i = 0; i < calls.size(); ++i)
        nodes_[i]->Show(calls[i], StateOf(tree, static_cast<int>(i)));
    PlaceNodes();
    for (CallNode* node : nodes_)
        node->show();
    if (empty_ != calls.empty()) {
        empty_ = calls.empty();
        update();
    }
}

QSize CallTreeView::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int column = metrics.horizontalAdvance(u"Element"_s) + 2 * TextPadding + NodeMargin;
    const int row = 2 * metrics.lineSpacing() + MarkHeight + 4;
    return {AxisWidth(metrics) + Positions * column + 2, HeaderHeight(metrics) + Depths * row + 2};
}

QSize CallTreeView::sizeHint() const {
    return minimumSizeHint();
}

CallTreeView::Grid CallTreeView::CurrentGrid() const {
    const QFontMetrics metrics = fontMetrics();
    Grid grid;
    grid.axis = AxisWidth(metrics);
    grid.header = HeaderHeight(metrics);
    grid.column = (width() - grid.axis - 2) / double(Positions);
    grid.row = (height() - grid.header - 2) / double(Depths);
    return grid;
}

QRect CallTreeView::NodeRect(const trace::Call& call, const Grid& grid) const {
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

void CallTreeView::resizeEvent(QResizeEvent*) {
    PlaceNodes();
}

void CallTreeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Grid grid = CurrentGrid();
    const int right = grid.axis + int(Positions * grid.column);
    for (int depth = 1; depth <= Depths; ++depth) {
        const QRectF band(0, grid.header + (depth - 1) * grid.row, width(), grid.row);
        if (depth % 2 == 0)
            painter.fillRect(band, Band);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, band.top(), grid.axis - 4, band.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(depth));
    }
    painter.drawText(QRect(0, 0, grid.axis - 4, grid.header), Qt::AlignRight | Qt::AlignVCenter,
                     u"Tiefe"_s);
    for (int p = 0; p < Positions; ++p) {
        const double left = grid.axis + p * grid.column;
        painter.setPen(GridLine);
        painter.drawLine(QPointF(left, grid.header), QPointF(left, height()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, 0, grid.column, grid.header), Qt::AlignCenter,
                         QString::number(p + 1));
    }
    painter.setPen(GridLine);
    painter.drawLine(right, grid.header, right, height());
    painter.drawLine(0, grid.header, width(), grid.header);
    if (empty_) {
        painter.setPen(Qt::darkGray);
        painter.drawText(rect().adjusted(grid.axis, grid.header, 0, 0),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         u"Der Baum der Aufrufe wächst hier, sobald ein Lauf beginnt."_s);
    }
}

} // namespace calls
