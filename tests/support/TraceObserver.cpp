#include "support/TraceObserver.h"

#include "app/frmVelmoraq.h"

void ObserveTrace(frmVelmoraq& f, TraceObserver observer) {
    if (observer.Marked)
        QObject::connect(&f.run, &RunState::Marked, &f, observer.Marked);
    if (observer.Frame)
        QObject::connect(&f.run, &RunState::Frame, &f, observer.Frame);
}
