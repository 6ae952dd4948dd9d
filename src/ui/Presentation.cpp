// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Presentation.h"

#include "ui/Twips.h"

#include <QApplication>
#include <algorithm>

namespace ui {

namespace {
std::vector<ColourSubstitute>& Table() {
    static std::vector<ColourSubstitute> table;
    return table;
}
} // namespace

Presentation& Presentation::Instance() {
    static Presentation presentation;
    return presentation;
}

void SetZoom(double zoom) {
    if (zoom == Screen::Zoom)
        return;
    Screen::Zoom = zoom;
    emit Presentation::Instance().ZoomChanged();
}

QFont ZoomedFont(const QWidget* widget) {
    if (Screen::Zoom == 1.0)
        return QFont();
    QFont font = QApplication::font(widget);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * Screen::Zoom);
    else
        font.setPixelSize(Round(font.pixelSize() * Screen::Zoom));
    return font;
}

void SetColourTable(std::vector<ColourSubstitute> table) {
    Table() = std::move(table);
    emit Presentation::Instance().ColoursChanged();
}

ColourPair ShownColours(ColourPair set) {
    const auto& table = Table();
    const auto found = std::find_if(table.begin(), table.end(), [&](const ColourSubstitute& entry) {
        return entry.set == set;
    });
    return found == table.end() ? set : found->shown;
}

} // namespace ui
