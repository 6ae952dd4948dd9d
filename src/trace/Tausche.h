#pragma once

#include <array>
#include <cstdint>
#include <qcoro/qcorotask.h>

class frmVelmoraq;

// Exchanges Daten(erstes) and Daten(letztes), 0 <= erstes < letztes <= 14, two different
// values: traces listing rows 24 to 29 and animates the cells. The second cell rises,
// slides to the first position and sinks behind it while tile 0 carries the first value the
// other way; afterwards every cell stands at its own place with its new caption.
QCoro::Task<> Tausche(frmVelmoraq& f, std::array<std::int32_t, 15>& Daten, std::int32_t erstes,
                      std::int32_t letztes);
