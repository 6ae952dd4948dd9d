#include "ui/Pacer.h"

#include <QTimer>
#include <utility>

namespace ui {

Pacer::Wait Pacer::Sleep(int ms) {
    RequestedMs += ms;
    return Wait{this, ms};
}

Pacer::Wait Pacer::Pump() {
    return Wait{this, 0};
}

QCoro::Task<> Pacer::UntilReleased(const bool& halt) {
    while (halt)
        co_await Wait{this, -1};
}

void Pacer::Wake() {
    if (!waitingAtStop_)
        return;
    // Resumed from the event loop, never from inside the handler that released it.
    QTimer::singleShot(0, this, [run = std::exchange(waitingAtStop_, {})] { run.resume(); });
}

bool Pacer::Completes(int) {
    return false;
}

void Pacer::Schedule(int ms, std::coroutine_handle<> run) {
    if (ms < 0) {
        waitingAtStop_ = run;
        return;
    }
    QTimer::singleShot(ms, Qt::PreciseTimer, this, [run] { run.resume(); });
}

bool InstantPacer::Completes(int ms) {
    return ms >= 0;
}

} // namespace ui
