// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TimelineSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace ui {

namespace {

// A click this close to a mark, in pixels, chooses the mark.
constexpr int MarkReach = 4;

// Calls and swaps differ by place as well as by colour: calls above the groove, swaps below
// it, partition ends across it.
QColor ColourOf(TimelineSlider::Mark kind, const QPalette& palette) {
    switch (kind) {
    case TimelineSlider::Mark::Call:
        return QColor(0x1F, 0x4E, 0x9A);
    case TimelineSlider::Mark::Swap:
        return QColor(0xA0, 0x10, 0x10);
    case TimelineSlider::Mark::PartitionEnd:
        break;
    }
    return palette.color(QPalette::WindowText);
}

} // namespace

TimelineSlider::TimelineSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 0);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::sliderMoved, this, &TimelineSlider::PositionChosen);
}

void TimelineSlider::SetMarks(std::vector<MarkAt> marks) {
    if (marks == marks_)
        return;
    marks_ = std::move(marks);
    update();
}

QRect TimelineSlider::PartRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
}

QRect TimelineSlider::GrooveRect() const {
    return PartRect(QStyle::SC_SliderGroove);
}

QRect TimelineSlider::HandleRect() const {
    return PartRect(QStyle::SC_SliderHandle);
}

int TimelineSlider::PixelOf(int position) const {
    const QRect groove = GrooveRect();
    const int handle = HandleRect().width();
    return groove.x() + handle / 2 +
           QStyle::sliderPositionFromValue(minimum(), maximum(), position, groove.width() - handle);
}

// The position under pixel column x, or the mark within reach of it.
int TimelineSlider::PositionAt(int x) const {
    int best = -1;
    int bestDistance = MarkReach + 1;
    for (const MarkAt& mark : marks_) {
        const int distance = std::abs(PixelOf(mark.position) - x);
        if (distance < bestDistance) {
            best = mark.position;
            bestDistance = distance;
        }
    }
    if (best >= 0)
        return best;
    const QRect groove = GrooveRect();
    const int handle = HandleRect().width();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.x() - handle / 2,
                                           groove.width() - handle);
}

void TimelineSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    const QRect groove = GrooveRect();
    const int aboveEnd = groove.top() - 1;
    const int belowStart = groove.bottom() + 1;
    for (const MarkAt& mark : marks_) {
        const int x = PixelOf(mark.position);
        painter.setPen(QPen(ColourOf(mark.kind, palette()), 2));
        if (mark.kind == Mark::Call)
            painter.drawLine(x, 1, x, aboveEnd);
        else if (mark.kind == Mark::Swap)
            painter.drawLine(x, belowStart, x, height() - 2);
        else
            painter.drawLine(x, 1, x, height() - 2);
    }

    option.subControls = QStyle::SC_SliderHandle;
    if (hasFocus())
        option.state |= QStyle::State_HasFocus;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

// A click beside the handle puts the handle under the mouse first, so the press then holds it
// and a drag goes on from there.
void TimelineSlider::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && isEnabled() && !HandleRect().contains(at))
        emit PositionChosen(PositionAt(at.x()));
    QSlider::mousePressEvent(event);
}

void TimelineSlider::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier)
        emit PositionChosen(minimum());
    else if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier)
        emit PositionChosen(maximum());
    else
        event->ignore();
}

} // namespace ui
