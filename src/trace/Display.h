#pragma once

#include <QString>
#include <cstdint>

// Colours and number texts of a run.
namespace trace {

constexpr std::int32_t Yellow = 0x0000FFFF;
constexpr std::int32_t Red = 0x000000FF;
constexpr std::int32_t White = 0x00FFFFFF;
constexpr std::int32_t Black = 0x00000000;
// The cells of a finished run: light orange.
constexpr std::int32_t Finished = 0x0080C0FF;

// The decimal text of a number: no blanks, a minus sign when negative.
inline QString N(std::int32_t x) {
    return QString::number(x);
}

} // namespace trace
