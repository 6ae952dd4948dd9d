#include "ui/Colour.h"

#include <QApplication>
#include <QPalette>

namespace ui {

namespace {

QColor SystemQColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 0x05:
        return palette.color(QPalette::Base);
    case 0x08:
        return palette.color(QPalette::Text);
    case 0x12:
        return palette.color(QPalette::ButtonText);
    case 0x0A: // active window border: the light grey of the window face
    case 0x0F:
    default:
        return palette.color(QPalette::Button);
    }
}

} // namespace

QColor ToQColor(std::int32_t colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    if (value & 0x80000000u)
        return SystemQColor(static_cast<int>(value & 0xFFu));
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace ui
