// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/CallTree.h"

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QTableWidget;
class RunState;

namespace calls {

class CallTreeView;

// The window "Aufrufe": the tree of the run's calls, what the run has cost so far, a summary
// at its end, and a table of the runs since the start. It follows the run whether it is open
// or not, so the table is complete when it is opened.
class CallsWindow : public QWidget {
    Q_OBJECT

public:
    CallsWindow(RunState& run, int numbers, QWidget* parent);

    // The tree and counters of the marking the main window shows.
    void Refresh();
    // Shows the window; the first time beside the main window `main` (frame included, as
    // `decoration` adds it), later where the user left it.
    void ShowBeside(QRect main, QSize decoration, int keepFreeBottom, QRect screen);

signals:
    // The user closed the window.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RunStarted();
    void RunFinished();
    void AddRun(const QString& source, const trace::RunCounts& counts);

    RunState& run_;
    const int numbers_;
    bool placed_ = false;
    // Where the numbers of the run in progress came from.
    QString source_;
    CallTreeView* const tree_;
    std::array<QLabel*, 5> counters_;
    QLabel* const summary_;
    QTableWidget* const runs_;
};

} // namespace calls
