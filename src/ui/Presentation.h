// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <cstdint>
#include <vector>

namespace ui {

// A control's back and fore colour, &H00BBGGRR values.
struct ColourPair {
    std::int32_t back = 0;
    std::int32_t fore = 0;
    bool operator==(const ColourPair&) const = default;
};

// A pair the logic sets and the pair painted in its place.
struct ColourSubstitute {
    ColourPair set;
    ColourPair shown;
};

// How the controls are shown beyond their design: the zoom and a second colour table.
// A change reaches every control and window at once; the twips and colours the logic set
// stay as they were.
class Presentation : public QObject {
    Q_OBJECT
public:
    static Presentation& Instance();

signals:
    void ZoomChanged();
    void ColoursChanged();
};

// Shows every control `zoom` times its designed size, fonts included.
void SetZoom(double zoom);
// The desktop's font for `widget` at the zoom; at the designed size the font that leaves
// the widget to the desktop's own.
QFont ZoomedFont(const QWidget* widget);

// Paints the pairs of `table` in place of the pairs the logic sets; an empty table paints
// the colours as set. A pair is matched whole, so one colour can mean different things.
void SetColourTable(std::vector<ColourSubstitute> table);
ColourPair ShownColours(ColourPair set);

} // namespace ui
