#pragma once

#include "ui/Settings.h"

// What the view menu remembers between starts.
namespace view {

inline const ui::Setting<int> ZoomSetting{"Ansicht/Zoom", 100, {100, 125, 150, 175, 200}};
inline const ui::Setting<bool> LineNumbersSetting{"Ansicht/Zeilennummern", true};
inline const ui::Setting<bool> HighContrastSetting{"Ansicht/HoherKontrast", false};
inline const ui::Setting<bool> CodeFontSetting{"Ansicht/Festbreitenschrift", false};

} // namespace view
