// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calls/CallTexts.h"
#include "calls/CallsLook.h"
#include "data/RowSize.h"
#include "trace/CallTree.h"

#include <QFont>
#include <QWidget>
#include <utility>
#include <vector>

class QPainter;

namespace calls {

// One call of the run, drawn over the cells of its range; a screen reader reads its name.
class CallNode : public QWidget {
    Q_OBJECT

public:
    CallNode(QWidget* parent, const CallsLook* look);

    void Show(const trace::Call& call, CallState state);
    void SetLook(const CallsLook* look);
    const trace::Call& Call() const { return call_; }
    CallState State() const { return state_; }
    // The colours and border it is drawn with.
    const NodeLook& Look() const { return NodeLookOf(*look_, state_); }
    // Its text's face: bold for the current call.
    QFont TextFont() const;
    // The two lines the node shows: the fullest that fit its width.
    std::pair<QString, QString> Lines() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintTick(QPainter& painter, const NodeLook& look) const;

    trace::Call call_;
    CallState state_ = CallState::Waiting;
    const CallsLook* look_;
};

// The calls of a run as a tree that grows downwards: one row per depth, a column for each
// position of the run's numbers, each call under its caller and over the cells it sorts.
class CallTreeView : public QWidget {
    Q_OBJECT

public:
    explicit CallTreeView(QWidget* parent);

    void Show(const trace::CallTree& tree);
    // The colours of "Hoher Kontrast" off or on.
    void SetLook(const CallsLook& look);
    const CallsLook& Look() const { return *look_; }
    // The width of the depth numbers left of the nodes.
    int AxisRoom() const;
    // The nodes in call order.
    const std::vector<CallNode*>& Nodes() const { return nodes_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    // The user clicked the node of the call with this index in call order.
    void CallClicked(int call);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Grid {
        int axis;
        int header;
        double column;
        double row;
    };
    Grid CurrentGrid() const;
    QRect NodeRect(const trace::Call& call, const Grid& grid) const;
    void PlaceNodes();

    std::vector<CallNode*> nodes_;
    // The run's numbers, one column each. Each call sorts at least one number less than its
    // caller, so they nest at most this deep too.
    int positions_ = MostNumbers;
    bool empty_ = true;
    const CallsLook* look_;
};

} // namespace calls
