// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DesignFace.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

namespace ui {

namespace {

// Liberation Sans has the advance widths of Arial; at 90 % they match the designed face, so
// the longest value texts ("unten = 15 : 1015 >=") fit their columns as designed.
const QString DesignedFamily = QStringLiteral("Liberation Sans");
constexpr int DesignedStretch = 90;
constexpr int NarrowestStretch = 50;

// Lines as wide as the listing and the value columns get, in their mix of letters, digits and
// signs, with their advance in Liberation Sans in units of 1/2048 em.
struct CalibrationLine {
    const char16_t* text;
    int width;
};
constexpr int UnitsPerEm = 2048;
constexpr CalibrationLine CalibrationLines[] = {
    {u"Wenn Data(unten) <> Data(oben) dann tausche Data(unten), Data(oben)", 66108},
    {u"unten = 15 : 1015 >=", 18961},
};

bool FitsAsDesigned(const QString& family, int stretch) {
    QFont font(family);
    font.setPixelSize(UnitsPerEm);
    font.setStretch(stretch);
    const QFontMetricsF metrics(font);
    return std::all_of(std::begin(CalibrationLines), std::end(CalibrationLines),
                       [&](const CalibrationLine& line) {
                           return metrics.horizontalAdvance(QString::fromUtf16(line.text)) <=
                                  line.width * DesignedStretch / 100.0;
                       });
}

DesignFace FindDesignFace() {
    const QString found = QFontInfo(QFont(DesignedFamily)).family();
    if (found == DesignedFamily)
        return {DesignedFamily, DesignedStretch};
    int stretch = 100;
    while (stretch > NarrowestStretch && !FitsAsDesigned(found, stretch))
        --stretch;
    return {found, stretch};
}

} // namespace

const DesignFace& DesignFaceFound() {
    static const DesignFace face = FindDesignFace();
    return face;
}

} // namespace ui
