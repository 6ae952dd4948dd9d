#pragma once

#include <cstdint>

namespace trace {

// The cells of a finished run: light orange.
constexpr std::int32_t Finished = 0x0080C0FF;

} // namespace trace
