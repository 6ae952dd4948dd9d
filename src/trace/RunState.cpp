#include "trace/RunState.h"

#include "app/frmVelmoraq.h"

#include <QObject>

namespace {

const char* const Name = "traceRunState";

// Lives as a child of the window, so it ends with the window.
class RunState : public QObject {
public:
    explicit RunState(QObject* window) : QObject(window) { setObjectName(QLatin1String(Name)); }
    bool running = false;
    TraceObserver observer;
};

RunState& State(frmVelmoraq& f) {
    return *dynamic_cast<RunState*>(
        f.findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
}

} // namespace

void CreateRunState(frmVelmoraq& f) {
    new RunState(&f);
}

void ObserveTrace(frmVelmoraq& f, TraceObserver observer) {
    State(f).observer = std::move(observer);
}

const TraceObserver& Observer(frmVelmoraq& f) {
    return State(f).observer;
}

bool RunInProgress(frmVelmoraq& f) {
    return State(f).running;
}

void SetRunInProgress(frmVelmoraq& f, bool running) {
    State(f).running = running;
}
