#pragma once

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <cstdint>
#include <qcoro/qcorotask.h>

namespace ui {

// All timing of a run lives here: sleeps, pumps of the event queue and the wait at a
// stop are awaitables, so a run reads as its list of steps and never blocks the window.
class Pacer : public QObject {
    Q_OBJECT

public:
    // What a run awaits: a sleep of `ms` milliseconds, a pump (ms == 0) or the
    // release of a stop (ms < 0).
    struct Wait {
        Pacer* pacer;
        int ms;
        bool await_ready() const { return pacer->Completes(ms); }
        void await_suspend(std::coroutine_handle<> run) { pacer->Schedule(ms, run); }
        void await_resume() const {}
    };

    Wait Sleep(int ms);
    // Lets every pending event be handled (clicks, paints), then goes on.
    Wait Pump();
    // Resumes once `halt` is false; the handlers that clear it call Wake().
    QCoro::Task<> UntilReleased(const bool& halt);
    // Tells a run waiting at a stop to look at its flag again.
    void Wake();

    // Sum of the sleeps asked for, in milliseconds.
    std::int64_t RequestedMs = 0;

protected:
    // True when a wait of this kind completes without suspending.
    virtual bool Completes(int ms);
    virtual void Schedule(int ms, std::coroutine_handle<> run);

private:
    std::coroutine_handle<> waitingAtStop_;
};

// The test pacer: sleeps and pumps complete at once (their time is only added up);
// a stop still waits until it is released.
class InstantPacer : public Pacer {
    Q_OBJECT

protected:
    bool Completes(int ms) override;
};

} // namespace ui
