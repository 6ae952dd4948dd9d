#pragma once

#include "trace/CallTree.h"

#include <array>
#include <cstdint>

namespace sheet {

// The calls and counts of a run over `numbers`: the program's own QuickSort, run to its end at
// once in a window that is never shown.
trace::CallTree SolveUnseen(const std::array<std::int32_t, 15>& numbers);

} // namespace sheet
