// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <cstdint>

// Colours are &H00BBGGRR integers; a value with the top bit set names a system colour.
namespace ui {

constexpr std::int32_t SystemColour(int index) {
    return static_cast<std::int32_t>(0x80000000u | static_cast<unsigned>(index));
}

constexpr std::int32_t Black = 0x00000000;
constexpr std::int32_t Red = 0x000000FF;
constexpr std::int32_t Yellow = 0x0000FFFF;
constexpr std::int32_t White = 0x00FFFFFF;

constexpr std::int32_t ActiveBorder = SystemColour(0x0A);
constexpr std::int32_t WindowBackground = SystemColour(0x05);
constexpr std::int32_t WindowText = SystemColour(0x08);
constexpr std::int32_t ButtonFace = SystemColour(0x0F);
constexpr std::int32_t ButtonText = SystemColour(0x12);

QColor ToQColor(std::int32_t colour);

} // namespace ui
