// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/DataRow.h"

#include "app/frmVelmoraq.h"
#include "ui/Colour.h"

void ShowRow(frmVelmoraq& f) {
    // Whether entry is on is read once, before the loop.
    const bool entryOn = f.chkFreigabe.Value() == 1;
    for (int i = 0; i < f.NumberCount; ++i) {
        const QString number = QString::number(f.Daten[i]);
        f.lblElement[i].SetCaption(number);
        f.lblElement[i].SetBackColor(ui::White);
        // The edit boxes are rewritten only while entry is on.
        if (entryOn)
            f.txtElement[i].SetText(number);
    }
}

namespace {

void NamePointers(frmVelmoraq& f) {
    // Pointer 0 is named "min" and pointer 1 "max".
    f.lblZeiger[0].SetCaption(QStringLiteral("min"));
    f.lblZeiger[1].SetCaption(QStringLiteral("max"));
}

} // namespace

void ShowFreshRow(frmVelmoraq& f) {
    ShowRow(f);
    // Only a fresh row enables "&Sortieren"; a row changed by hand leaves the button as it is.
    f.cmdSort.SetEnabled(true);
    NamePointers(f);
}

void ShowChangedRow(frmVelmoraq& f) {
    f.lblTest.SetCaption(QString());
    // Only the colours are reset here; the cells keep the captions they show.
    for (int i = 0; i < f.NumberCount; ++i)
        f.lblElement[i].SetBackColor(ui::White);
    NamePointers(f);
}
