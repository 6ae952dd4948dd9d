// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives one window with the real pacer through traced runs of the favourable numbers and a
// wait at a stop, and prints how closely a run keeps to its pauses, what a stop costs, how
// quickly a pause halts the screen, and how many frames of the swaps reach the screen.
#include "app/frmVelmoraq.h"
#include "ui/App.h"
#include "ui/Pacer.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the control becomes enabled.
void WaitUntilEnabled(ui::Control& control) {
    struct Watch : QObject {
        QEventLoop loop;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::EnabledChange &&
                static_cast<QWidget*>(watched)->isEnabled())
                loop.quit();
            return false;
        }
    } watch;
    control.widget()->installEventFilter(&watch);
    watch.loop.exec();
    control.widget()->removeEventFilter(&watch);
}

void ShowFavourable(frmVelmoraq& f) {
    for (int i = 0; i <= 14; ++i) {
        f.Daten[i] = 1015 - i;
        f.lblElement[i].SetCaption(QString::number(f.Daten[i]));
    }
}

// Watches what the window paints: when it last painted, and which frames of the swaps were on
// the screen when it did. Frames are numbered in the order the run shows them.
class ScreenWatch : public QObject {
public:
    explicit ScreenWatch(frmVelmoraq& f) : f_(f) {
        qApp->installEventFilter(this);
        connect(&f.run, &RunState::Frame, this, [this] {
            ++frame_;
            // A frame that moves nothing needs no paint: the slide's first frame stands where
            // the lift's last one stood.
            const QString places = Places();
            if (places == lastPlaces_)
                repeats_.insert(frame_);
            lastPlaces_ = places;
        });
        connect(&f.run, &RunState::Marked, this, [this](int z) {
            // A swap's frames lie between the marking of row 24 and the next marking.
            if (z == 24)
                swaps_.push_back({frame_ + 1, frame_});
            else if (!swaps_.empty() && swaps_.back().last < swaps_.back().first)
                swaps_.back().last = frame_;
        });
    }
    ~ScreenWatch() override { qApp->removeEventFilter(this); }

    Clock::time_point lastPaint;

    struct SwapFrames {
        int computed = 0;
        int painted = 0;
        int repeats = 0;
    };

    // Frames computed and frames painted, swap by swap; repeated frames are not counted.
    std::vector<SwapFrames> Swaps() const {
        std::vector<SwapFrames> counts;
        for (const Range& swap : swaps_) {
            SwapFrames counted;
            for (int k = swap.first; k <= swap.last; ++k) {
                if (repeats_.contains(k)) {
                    ++counted.repeats;
                    continue;
                }
                ++counted.computed;
                counted.painted += painted_.contains(k);
            }
            counts.push_back(counted);
        }
        return counts;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &f_) {
            lastPaint = Clock::now();
            painted_.insert(frame_);
        }
        return false;
    }

private:
    QString Places() const {
        QString places;
        for (const auto* labels : {&f_.lblElement, &f_.lblTemp})
            for (int i = 0; i < labels->Count(); ++i)
                places += QString::number((*labels)[i].Left()) + u',' +
                          QString::number((*labels)[i].Top()) + u';';
        return places;
    }

    struct Range {
        int first;
        int last;
    };
    frmVelmoraq& f_;
    int frame_ = 0;
    std::vector<Range> swaps_;
    std::set<int> painted_;
    std::set<int> repeats_;
    QString lastPlaces_;
};

// A whole run of the favourable numbers: its wall time against the sleeps it asked for.
double RunRatio(frmVelmoraq& f, ui::Pacer& pacer, const char* label) {
    ShowFavourable(f);
    pacer.RequestedMs = 0;
    const auto start = Clock::now();
    f.menBearbeitenSortieren.action()->trigger();
    WaitUntilEnabled(f.cmdNeu);
    const double wall = Seconds(Clock::now() - start);
    const double asked = pacer.RequestedMs / 1000.0;
    std::printf("%s: %.1f s wall time, %.1f s of sleeps asked for\n", label, wall, asked);
    return wall / asked;
}

// Presses Space during a run and measures how long the screen still changes afterwards.
double PauseLatencyMs(frmVelmoraq& f, ScreenWatch& watch) {
    const auto pressed = Clock::now();
    watch.lastPaint = pressed;
    QTest::keyClick(f.txtCode[3].widget(), Qt::Key_Space);
    Wait(1000);
    const double ms = std::chrono::duration<double, std::milli>(watch.lastPaint - pressed).count();
    QTest::keyClick(f.txtCode[3].widget(), Qt::Key_Space);
    return ms;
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
    QApplication::setActiveWindow(&f);
    Wait(1000);

    // (a) A whole run at the designed tempo, and how many frames of its swaps were painted.
    auto watch = std::make_unique<ScreenWatch>(f);
    const double normal = RunRatio(f, pacer, "run of the favourable numbers");
    std::printf("(a) wall time / sleeps asked for: %.4f (goal <= 1.05)\n", normal);
    int computed = 0, painted = 0, repeats = 0;
    double fewest = 100;
    for (const ScreenWatch::SwapFrames& swap : watch->Swaps()) {
        computed += swap.computed;
        painted += swap.painted;
        repeats += swap.repeats;
        fewest = std::min(fewest, 100.0 * swap.painted / std::max(swap.computed, 1));
    }
    std::printf("    frames of the %zu swaps painted: %d of %d computed (fewest in a swap: "
                "%.1f %%; goal: all), at %.1f ms a frame; %d more frames moved nothing\n",
                watch->Swaps().size(), painted, computed, fewest, pacer.FrameMs(), repeats);

    // (b) A run waiting at a stop on row 8 for 10 s: the CPU it takes meanwhile.
    ShowFavourable(f);
    f.chkStop[8].SetValue(1);
    f.menBearbeitenSortieren.action()->trigger();
    WaitUntilEnabled(f.cmdWeiter);
    const double cpu0 = CpuSeconds();
    const auto wait0 = Clock::now();
    Wait(10000);
    const double cpu = CpuSeconds() - cpu0;
    const double waited = Seconds(Clock::now() - wait0);
    std::printf("(b) CPU while waiting at a stop for %.1f s: %.2f %% of one core (goal < 2 %%)\n",
                waited, 100.0 * cpu / waited);
    f.chkStop[8].SetValue(0);
    f.menAblaufEnde.action()->trigger();
    WaitUntilEnabled(f.cmdNeu);

    // (c) A whole run at the fastest tempo.
    f.menAblaufTempoStufe[4].action()->trigger();
    const double fastest = RunRatio(f, pacer, "run at \"Sehr schnell\"");
    std::printf("(c) wall time / sleeps asked for at the fastest tempo: %.4f (goal <= 1.05)\n",
                fastest);
    f.menAblaufTempoStufe[2].action()->trigger();

    // (d) Space pressed during row pauses and in the middle of swaps, at the designed tempo.
    ShowFavourable(f);
    std::vector<double> latencies;
    int frames = 0;
    QObject::connect(&f.run, &RunState::Frame, &f, [&] {
        // Pressed from the event loop, in the middle of the animation.
        if (++frames % 150 == 40)
            QTimer::singleShot(0, &f, [&] { latencies.push_back(PauseLatencyMs(f, *watch)); });
    });
    f.menBearbeitenSortieren.action()->trigger();
    for (int k = 0; k < 3; ++k) {
        Wait(1300);
        latencies.push_back(PauseLatencyMs(f, *watch));
    }
    while (latencies.size() < 6)
        Wait(200);
    f.menAblaufEnde.action()->trigger();
    WaitUntilEnabled(f.cmdNeu);
    std::printf("(d) Space to the last change on screen:");
    for (double ms : latencies)
        std::printf(" %.1f", ms);
    std::printf(" ms; longest %.1f ms (goal < 50 ms)\n",
                *std::max_element(latencies.begin(), latencies.end()));
    std::fflush(stdout);
    ui::App::End();
}
