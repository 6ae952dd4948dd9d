#pragma once

class frmVelmoraq;

// "&Sortieren": starts a traced run of QuickSort over all fifteen numbers and returns; the
// run goes on between the window's events and shows the sorted numbers when it is done.
void cmdSort_Click(frmVelmoraq& f);
// The menu item presses the button from code, so it starts a run even while the button is
// disabled after a run: a run on numbers already sorted is allowed.
void menBearbeitenSortieren_Click(frmVelmoraq& f);
