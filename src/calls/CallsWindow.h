// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/CallTree.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QTableWidget;
class RunState;

namespace calls {

class CallTreeView;

// The window "Aufrufe": the tree of the run's calls, what the run has cost so far, a summary
// at its end, and a table of the runs since the start. It follows the run whether it is open
// or not, so the table is complete when it is opened. Its text is as large as the listing's at
// every zoom; it stands as a window of its own or docks as a panel into a host widget.
class CallsWindow : public QWidget {
    Q_OBJECT

public:
    CallsWindow(RunState& run, QWidget* parent);

    // The tree and counters of the marking the main window shows.
    void Refresh();
    // The colours of "Hoher Kontrast" off or on.
    void ShowHighContrast(bool high);
    bool HighContrast() const { return high_; }

    // The size it asks for and the least it is of use in, frame not included.
    QSize WantedSize() const;
    QSize LeastSize() const;

    // A window of its own with its frame's top-left corner at `at`.
    void ShowAsWindow(QPoint at, QSize size);
    // A panel in `host`, at `place` in the host's coordinates.
    void ShowAsPanel(QWidget* host, QRect place);
    bool IsPanel() const { return !isWindow(); }

signals:
    // The user closed the window.
    void Closed();
    // The window of its own was moved or resized, and has come to rest (or was hidden).
    void PlaceSettled();
    // The user clicked the node of the call with this index in call order.
    void CallClicked(int call);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RunStarted();
    void RunFinished();
    void ShowPredictions();
    void ShowSelfSorted();
    void ScoreLastRun();
    void AddRun(const QString& source, const trace::RunCounts& counts);
    void KeepInSight(const QWidget& node);
    void ApplyZoom();
    void FitRunsTable();
    void FollowPlace();

    RunState& run_;
    // The main window, which a window of its own belongs to.
    QWidget* const owner_;
    bool high_ = false;
    // Where the numbers of the run in progress came from.
    QString source_;
    // The numbers the run in progress started with.
    QStringList startNumbers_;
    CallTreeView* const tree_;
    QScrollArea* const scroll_;
    // Summary, counters and runs: below the tree or beside it.
    QWidget* const side_;
    std::array<QLabel*, 5> counters_;
    // The learner's predictions by kind, while a run with "Vorhersagen" is shown.
    QLabel* const predictions_;
    QLabel* const selfSorted_;
    QLabel* const summary_;
    QTableWidget* const runs_;
    // Tree beside the rest in a wide place, above it in a tall one.
    QBoxLayout* layout_ = nullptr;
    // Counters beside the runs below the tree, above them beside it.
    QBoxLayout* band_ = nullptr;
    // A move or resize by the user is remembered once it has come to rest.
    QTimer settle_;
};

} // namespace calls
