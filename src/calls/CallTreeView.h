// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calls/CallTexts.h"
#include "trace/CallTree.h"

#include <QWidget>
#include <vector>

namespace calls {

// One call of the run, drawn over the cells of its range; a screen reader reads its name.
class CallNode : public QWidget {
    Q_OBJECT

public:
    explicit CallNode(QWidget* parent);

    void Show(const trace::Call& call, CallState state);
    const trace::Call& Call() const { return call_; }
    CallState State() const { return state_; }
    // The two lines the node shows: the fullest that fit its width.
    std::pair<QString, QString> Lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    trace::Call call_;
    CallState state_ = CallState::Waiting;
};

// The calls of a run as a tree that grows downwards: one row per depth, fifteen columns for
// the fifteen positions, each call under its caller and over the cells it sorts.
class CallTreeView : public QWidget {
    Q_OBJECT

public:
    explicit CallTreeView(QWidget* parent);

    void Show(const trace::CallTree& tree);
    // The nodes in call order.
    const std::vector<CallNode*>& Nodes() const { return nodes_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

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
    bool empty_ = true;
};

} // namespace calls
