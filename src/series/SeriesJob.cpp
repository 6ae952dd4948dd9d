// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/SeriesJob.h"

#include <QThread>
#include <algorithm>

namespace series {

namespace {

// How often the progress bar follows the work.
constexpr int ProgressMilliseconds = 100;

} // namespace

SeriesJob::SeriesJob(QThreadPool* pool, QObject* parent) : QObject(parent), pool_(pool) {
    progress_.setInterval(ProgressMilliseconds);
    connect(&progress_, &QTimer::timeout, this, &SeriesJob::ReportProgress);
}

SeriesJob::~SeriesJob() {
    Stop();
}

void SeriesJob::Start(const experiment::SeriesPlan& plan) {
    Stop();
    control_ = std::make_unique<experiment::SeriesControl>();
    totalWork_ = experiment::SeriesWork(plan);
    experiment::SeriesControl* control = control_.get();
    QThreadPool* pool = pool_;
    const int series = ++series_;
    // The lines reach the GUI thread as queued calls, in order and before the thread's end;
    // a line of a series stopped for a new one is dropped there.
    thread_ = QThread::create([this, plan, control, pool, series] {
        experiment::RunSeries(plan, pool, *control,
                              [this, series](const experiment::SeriesLine& line) {
                                  QMetaObject::invokeMethod(
                                      this,
                                      [this, line, series] {
                                          if (series == series_)
                                              emit LineFinished(line);
                                      },
                                      Qt::QueuedConnection);
                              });
    });
    connect(thread_, &QThread::finished, this, &SeriesJob::Ended);
    progress_.start();
    emit Progress(0);
    thread_->start();
}

void SeriesJob::Cancel() {
    if (control_)
        control_->cancelled.store(true);
}

void SeriesJob::ReportProgress() {
    if (!control_ || totalWork_ <= 0)
        return;
    const double done = control_->workDone.load() / totalWork_;
    emit Progress(static_cast<int>(std::clamp(done, 0.0, 1.0) * 1000));
}

// On the GUI thread, after every line the thread reported.
void SeriesJob::Ended() {
    if (!thread_)
        return;
    const bool cancelled = control_->cancelled.load();
    ReportProgress();
    progress_.stop();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit Finished(cancelled);
}

// A series that has to end at once: its thread is waited for, nothing more is reported.
void SeriesJob::Stop() {
    if (!thread_)
        return;
    control_->cancelled.store(true);
    disconnect(thread_, nullptr, this, nullptr);
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    progress_.stop();
}

} // namespace series
