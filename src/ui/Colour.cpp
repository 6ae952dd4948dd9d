// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Colour.h"

#include <QApplication>
#include <QPalette>

namespace ui {

namespace {

struct SystemColourRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours by their index, each taken from the palette role that plays its part
// on this desktop. The borders and shadows are the darker greys, so the window face
// (active border) stands apart from the white of the listing and from the button face.
SystemColourRole RoleOf(int index) {
    constexpr auto Active = QPalette::Active;
    switch (index) {
    case 0x00: // scroll bar
    case 0x03: // inactive caption
    case 0x0B: // inactive border
    case 0x16: // 3D light
        return {Active, QPalette::Midlight};
    case 0x01: // desktop
    case 0x0C: // application workspace
    case 0x10: // button shadow
        return {Active, QPalette::Dark};
    case 0x02: // active caption
    case 0x0D: // highlight
        return {Active, QPalette::Highlight};
    case 0x04: // menu
        return {Active, QPalette::Window};
    case 0x05: // window
        return {Active, QPalette::Base};
    case 0x06: // window frame
    case 0x15: // 3D dark shadow
        return {Active, QPalette::Shadow};
    case 0x07: // menu text
    case 0x13: // inactive caption text
        return {Active, QPalette::WindowText};
    case 0x08: // window text
        return {Active, QPalette::Text};
    case 0x09: // caption text
    case 0x0E: // highlighted text
        return {Active, QPalette::HighlightedText};
    case 0x0A: // active border: the face of this program's window
        return {Active, QPalette::Mid};
    case 0x11: // grey text
        return {QPalette::Disabled, QPalette::Text};
    case 0x12: // button text
        return {Active, QPalette::ButtonText};
    case 0x14: // button highlight
        return {Active, QPalette::Light};
    case 0x17: // tool tip text
        return {Active, QPalette::ToolTipText};
    case 0x18: // tool tip background
        return {Active, QPalette::ToolTipBase};
    case 0x0F: // button face
    default:
        return {Active, QPalette::Button};
    }
}

} // namespace

QColor ToQColor(std::int32_t colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    if (value & 0x80000000u) {
        const auto [group, role] = RoleOf(static_cast<int>(value & 0xFFu));
        return QApplication::palette().color(group, role);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace ui
