// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <vector>

namespace practice {

// Marks drawn over the element row while a question waits, never on the cells themselves, so
// the run shows exactly what it would show without them. Each mark has its own shape, so no
// mark is told by colour alone: a dashed frame for the cells that can be chosen, a thick frame
// with a triangle above for the selection, a solid frame with a bar above for what is chosen
// already, and a frame with a tick above for the right answer after a wrong one.
class CellMarks : public QWidget {
    Q_OBJECT

public:
    enum class Mark { None, Choosable, Chosen, Selected, Right };

    explicit CellMarks(QWidget& client);

    // The cell labels, in the order of their places.
    void SetCells(std::vector<QWidget*> cells);

    void Show(std::vector<Mark> marks);
    void Clear();
    // The place of the cell `object`, or -1 for anything else.
    int PlaceOf(const QObject* object) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintMark(QPainter& painter, QRect cell, Mark mark) const;

    // The window's client area, which holds the cells; the marks lie over it.
    QWidget& client_;
    std::vector<QWidget*> cells_;
    std::vector<Mark> marks_;
};

} // namespace practice
