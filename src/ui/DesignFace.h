// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ui {

// The face that stands in for the designed "MS Sans Serif", and the stretch it is drawn at.
struct DesignFace {
    QString family;
    int stretch = 100;
};

// Liberation Sans, drawn 10 % narrower, where it is installed. Elsewhere the face the font
// configuration offers in its place, drawn as narrow as it must be for the listing and its
// values to take no more room than in Liberation Sans, so the longest texts still fit.
// Chosen once, at the first call.
const DesignFace& DesignFaceFound();

} // namespace ui
