// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/Series.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QThread;
class QThreadPool;

namespace series {

// A series running off the GUI thread, its rows on every thread of the pool. It reports each
// finished line and its progress on the GUI thread and stops when cancelled; the lines
// finished before a cancel are reported, the line in progress is dropped.
class SeriesJob : public QObject {
    Q_OBJECT

public:
    SeriesJob(QThreadPool* pool, QObject* parent);
    // Cancels a running series and waits for the rows in progress.
    ~SeriesJob() override;

    // Starts the plan; a series already running is cancelled first.
    void Start(const experiment::SeriesPlan& plan);
    void Cancel();
    bool Running() const { return thread_ != nullptr; }

signals:
    void LineFinished(const experiment::SeriesLine& line);
    // Per mille of the plan's work done.
    void Progress(int perMille);
    // The series has ended, all of it or cancelled.
    void Finished(bool cancelled);

private:
    void Stop();
    void ReportProgress();
    void Ended();

    QThreadPool* const pool_;
    std::unique_ptr<experiment::SeriesControl> control_;
    QThread* thread_ = nullptr;
    double totalWork_ = 0;
    // Counts the series started; only the last one reports.
    int series_ = 0;
    QTimer progress_;
};

} // namespace series
