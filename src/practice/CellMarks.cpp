// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/CellMarks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace practice {

namespace {

// Dark enough on the cells' light colours and on the window's grey.
const QColor Ink(0, 0, 0);
const QColor Choice(0, 60, 160);
const QColor RightInk(0, 110, 0);

// A triangle pointing down at the cell, in the gap above it.
void Triangle(QPainter& painter, QRect cell, int size) {
    const int x = cell.center().x();
    const int bottom = cell.top() - 3;
    QPainterPath path;
    path.moveTo(x - size, bottom - size);
    path.lineTo(x + size, bottom - size);
    path.lineTo(x, bottom);
    path.closeSubpath();
    painter.fillPath(path, painter.pen().color());
}

} // namespace

// A child of the window beside its client area, not one of the client's controls, which keep
// their designed places at every zoom.
CellMarks::CellMarks(QWidget& client) : QWidget(client.window()), client_(client) {
    setObjectName(u"fraMarken"_s);
    setAccessibleName(u"Markierungen der Zahlen"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    client.installEventFilter(this);
    hide();
}

void CellMarks::SetCells(std::vector<QWidget*> cells) {
    cells_ = std::move(cells);
}

void CellMarks::Show(std::vector<Mark> marks) {
    marks_ = std::move(marks);
    setGeometry(client_.geometry());
    raise();
    show();
    update();
}

void CellMarks::Clear() {
    marks_.clear();
    hide();
}

int CellMarks::PlaceOf(const QObject* object) const {
    const auto cell = std::find(cells_.begin(), cells_.end(), object);
    return cell == cells_.end() ? -1 : static_cast<int>(cell - cells_.begin());
}

bool CellMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &client_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        setGeometry(client_.geometry());
    return false;
}

void CellMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < marks_.size() && i < cells_.size(); ++i)
        PaintMark(painter, QRect(cells_[i]->mapTo(&client_, QPoint(0, 0)), cells_[i]->size()),
                  marks_[i]);
}

// Every frame lies inside the cell's margin, so the numbers in the cells and the places beside
// them stay readable; the signs above stand in the gap between the menu bar and the cells.
void CellMarks::PaintMark(QPainter& painter, QRect cell, Mark mark) const {
    const int unit = std::max(1, cell.height() / 12);
    const auto inner = [&cell](int inset) { return cell.adjusted(inset, inset, -inset, -inset); };
    switch (mark) {
    case Mark::None:
        return;
    case Mark::Choosable:
        painter.setPen(QPen(Choice, unit, Qt::DashLine));
        painter.drawRect(inner(unit / 2));
        return;
    case Mark::Chosen:
        painter.setPen(QPen(Choice, unit));
        painter.drawRect(inner(unit / 2));
        painter.fillRect(cell.left(), cell.top() - 3 * unit, cell.width(), unit, Choice);
        return;
    case Mark::Selected:
        painter.setPen(QPen(Ink, 2 * unit));
        painter.drawRect(inner(unit));
        Triangle(painter, cell, 4 * unit);
        return;
    case Mark::Right:
        painter.setPen(QPen(RightInk, 2 * unit));
        painter.drawRect(inner(unit));
        QFont tick = font();
        tick.setBold(true);
        tick.setPixelSize(std::max(8, cell.height() / 2));
        painter.setFont(tick);
        painter.drawText(QRect(cell.left(), cell.top() - cell.height() / 2 - 2 * unit, cell.width(),
                               cell.height() / 2 + unit),
                         Qt::AlignCenter, u"✓"_s);
        return;
    }
}

} // namespace practice
