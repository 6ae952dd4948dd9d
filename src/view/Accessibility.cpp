// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/Accessibility.h"

#include "app/frmVelmoraq.h"

void NameForAssistiveTechnology(frmVelmoraq& f) {
    for (int i = 0; i <= f.LetzteZeile; ++i) {
        f.chkStop[i].SetAccessibleName(QStringLiteral("Stopp Zeile %1").arg(i));
        f.chkStop[i].DescribeWith(f.txtCode[i]);
    }
    for (int i = 0; i <= 14; ++i)
        f.lblElement[i].SetAccessibleName(QStringLiteral("Zahl %1").arg(i + 1));
    f.lblZeiger[0].SetAccessibleName(QStringLiteral("Zeiger unten"));
    f.lblZeiger[1].SetAccessibleName(QStringLiteral("Zeiger oben"));
    f.lblMerk.SetAccessibleName(QStringLiteral("Pivot"));
    f.lblTest.SetAccessibleName(QStringLiteral("Testergebnis"));
}

// "Zeile 9: unten := unten + 1, unten = 3 : 1002 <": the row, its code and the values it
// shows, without the blanks that lay them out.
void AnnounceMarkedRow(frmVelmoraq& f, int z) {
    QStringList parts{f.txtCode[z].Text().trimmed()};
    for (const QString& value : {f.txtErg1[z].Text().trimmed(), f.txtErg2[z].Text().trimmed()})
        if (!value.isEmpty())
            parts.append(value);
    f.txtCode[z].Announce(
        QStringLiteral("Zeile %1: %2").arg(z).arg(parts.join(QStringLiteral(", "))));
}
