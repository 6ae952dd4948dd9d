// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableView;
class QThreadPool;

namespace series {

class SeriesChart;
class SeriesChoices;
class SeriesJob;
class SeriesTableModel;
class WorstPanel;

// The window "Versuchsreihe": pivot rules × kinds of rows × sizes, so many rows each, run off
// the GUI thread on every core; the table of the counts, the chart of the mean comparisons
// with the reference curves, and the files and pages made of them. It knows nothing of the
// main window; the main window shows it, keeps its place and tells it the contrast.
class SeriesWindow : public QWidget {
    Q_OBJECT

public:
    SeriesWindow(QThreadPool* pool, QWidget* parent);

    SeriesChoices& Choices() { return *choices_; }
    SeriesChart& Chart() { return *chart_; }
    WorstPanel& Worst() { return *worst_; }
    const SeriesTableModel& Table() const { return *model_; }
    bool Running() const;

    // Starts the chosen series, after asking where it would take long.
    void Start();
    void Cancel();
    void SaveTable();
    void SaveChart();
    void Print();

    void ShowHighContrast(bool high);
    bool HighContrast() const { return high_; }

    // The size it asks for at the present zoom, frame not included.
    QSize WantedSize() const;

signals:
    // The window was moved or resized and has come to rest, or was closed.
    void PlaceSettled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* MakeButtons();
    QWidget* MakeChartBar();
    void AddLine(const experiment::SeriesLine& line);
    void Ended(bool cancelled);
    void ShowProgress(int perMille);
    void ShowChart();
    void EnableCommands();
    void ApplyZoom();
    void SearchWorst();
    QString PlanText() const;

    QThreadPool* const pool_;
    SeriesChoices* const choices_;
    WorstPanel* const worst_;
    SeriesTableModel* const model_;
    SeriesJob* const job_;
    SeriesChart* const chart_;
    QTableView* const table_;
    QComboBox* const chartKind_;
    QCheckBox* const logarithmic_;
    QProgressBar* const progress_;
    QLabel* const state_;
    QScrollArea* const choicesScroller_;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* saveTable_ = nullptr;
    QPushButton* saveChart_ = nullptr;
    QPushButton* print_ = nullptr;
    // The series shown, running or ended.
    std::optional<experiment::SeriesPlan> plan_;
    bool high_ = false;
    QTimer settle_;
};

} // namespace series
