// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>
#include <QStyle>
#include <vector>

namespace ui {

// A horizontal slider over the markings of a run, with marks for the moments worth finding
// again. A click on the groove moves the handle there at once, to the nearest mark when one is
// close; the keyboard moves it with Home and End only, so every other key reaches the window.
class TimelineSlider : public QSlider {
    Q_OBJECT

public:
    enum class Mark { Call, Swap, PartitionEnd };
    struct MarkAt {
        int position;
        Mark kind;
        bool operator==(const MarkAt&) const = default;
    };

    explicit TimelineSlider(QWidget* parent);

    void SetMarks(std::vector<MarkAt> marks);
    const std::vector<MarkAt>& Marks() const { return marks_; }
    // The pixel column of the handle's centre at `position`, as the style places it.
    int PixelOf(int position) const;

signals:
    // The user chose a position: with the mouse, by dragging, or with Home or End.
    void PositionChosen(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int PositionAt(int x) const;
    QRect PartRect(QStyle::SubControl part) const;
    QRect GrooveRect() const;
    QRect HandleRect() const;

    std::vector<MarkAt> marks_;
};

} // namespace ui
