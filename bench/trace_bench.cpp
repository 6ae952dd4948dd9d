// Drives one window with the real pacer through a traced run of the favourable numbers and
// a wait at a stop, and prints how closely the run keeps to its pauses and what a stop costs.
#include "app/frmVelmoraq.h"
#include "ui/App.h"
#include "ui/Pacer.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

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

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::Screen::Init();
    QTemporaryDir folder;
    ui::Pacer pacer;
    frmVelmoraq f({folder.path(), &pacer});
    f.Form_Load();
    Wait(1000);

    // (a) A whole run: its wall time against the sleeps it asked for.
    ShowFavourable(f);
    pacer.RequestedMs = 0;
    const auto start = Clock::now();
    f.cmdSort.Press();
    WaitUntilEnabled(f.cmdNeu);
    const double wall = Seconds(Clock::now() - start);
    const double asked = pacer.RequestedMs / 1000.0;
    std::printf("run of the favourable numbers: %.1f s wall time, %.1f s of sleeps asked for\n",
                wall, asked);
    std::printf("(a) wall time / sleeps asked for: %.4f (goal <= 1.05)\n", wall / asked);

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
    std::fflush(stdout);
    ui::App::End();
}
