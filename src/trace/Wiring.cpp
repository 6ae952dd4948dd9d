#include "trace/Wiring.h"

#include "app/frmVelmoraq.h"
#include "trace/ListingRows.h"
#include "trace/SortRun.h"

void WireTrace(frmVelmoraq& f) {
    f.chkStop.Click = [&f](int i) { chkStop_Click(f, i); };
    f.cmdWeiter.Click = [&f] { cmdWeiter_Click(f); };
    f.chkEinzel.Click = [&f](int) { chkEinzel_Click(f); };
    f.cmdSort.Click = [&f] { cmdSort_Click(f); };
    f.menBearbeitenSortieren.Click = [&f](int) { menBearbeitenSortieren_Click(f); };
}
