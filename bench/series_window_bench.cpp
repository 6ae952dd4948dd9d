// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// How quickly the window "Versuchsreihe" answers a key while a series runs on every core:
// keys are posted to its table one after another, and the time from posting a key to the
// table receiving it is measured, first with nothing running, then during a long series.
// Prints the median and the largest delay of each and their ratio; the goal is a key within
// 50 ms while the series runs.
#include "app/frmVelmoraq.h"
#include "series/SeriesChoices.h"
#include "series/SeriesWindow.h"
#include "series/WireSeries.h"
#include "ui/Pacer.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Keys = 60;
constexpr int KeyGapMilliseconds = 50;

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes when the watched widget receives the key posted last.
struct KeyWatch : QObject {
    Clock::time_point received;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            received = Clock::now();
        return false;
    }
};

// Milliseconds from posting each key to the table receiving it.
std::vector<double> KeyDelays(QTableView& table) {
    KeyWatch watch;
    table.installEventFilter(&watch);
    std::vector<double> delays;
    for (int k = 0; k < Keys; ++k) {
        const Clock::time_point posted = Clock::now();
        watch.received = {};
        QCoreApplication::postEvent(&table,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        while (watch.received == Clock::time_point{})
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        delays.push_back(
            std::chrono::duration<double, std::milli>(watch.received - posted).count());
        Wait(KeyGapMilliseconds);
    }
    table.removeEventFilter(&watch);
    std::sort(delays.begin(), delays.end());
    return delays;
}

void Print(const char* label, const std::vector<double>& delays) {
    std::printf("%-28s median %7.2f ms   largest %7.2f ms\n", label, delays[delays.size() / 2],
                delays.back());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::Screen::Init();
    QTemporaryDir folder;
    ui::Pacer pacer;
    frmVelmoraq f({folder.path(), &pacer});
    f.Form_Load();
    menUebenVersuchsreihe_Click(f);
    series::SeriesWindow& window = *f.frmVersuchsreihe;
    QApplication::setActiveWindow(&window);
    auto& table = *window.findChild<QTableView*>(QStringLiteral("tblReihe"));
    Wait(500);

    window.Choices().Choose({{trace::PivotRule::Middle, trace::PivotRule::MedianOfThree},
                             {experiment::RowKind::Random, experiment::RowKind::FewValues},
                             {15, 1000, 10000, 100000},
                             1000,
                             7});
    const std::vector<double> idle = KeyDelays(table);
    window.Start();
    Wait(300);
    const std::vector<double> busy = KeyDelays(table);
    const bool stillRunning = window.Running();
    window.Cancel();
    while (window.Running())
        Wait(50);

    Print("keys, nothing running:", idle);
    Print("keys, series running:", busy);
    std::printf("largest delay running / idle: %.2f   (goal: largest running <= 50 ms)%s\n",
                busy.back() / std::max(idle.back(), 0.01),
                stillRunning ? "" : "   the series ended before the keys did: measure longer");
    return 0;
}
