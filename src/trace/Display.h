#pragma once

#include <QString>
#include <cstdint>

// The finished colour and the number texts of a run.
namespace trace {

// The cells of a finished run: light orange.
constexpr std::int32_t Finished = 0x0080C0FF;

// The decimal text of a number: no blanks, a minus sign when negative.
inline QString N(std::int32_t x) {
    return QString::number(x);
}

} // namespace trace
