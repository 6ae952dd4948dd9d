#pragma once

#include <cstdint>
#include <qcoro/qcorotask.h>

class frmVelmoraq;

// Sorts Daten(min..max) with the middle-element Quicksort and acts out listing rows 1 to 22
// line by line. art tells how the call came about (0 top call, 1 lower part, 2 upper part);
// e1 and e2 count the levels of lower and upper calls for the messages.
QCoro::Task<> QuickSort(frmVelmoraq& f, std::int32_t min, std::int32_t max, std::int32_t art,
                        std::int32_t e1, std::int32_t e2);
