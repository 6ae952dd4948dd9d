#include "ui/Presentation.h"

#include "ui/Twips.h"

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
