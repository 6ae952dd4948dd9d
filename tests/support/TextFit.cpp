// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TextFit.h"

#include "app/frmVelmoraq.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// `text` fits `widget` when `margin` pixels stay free beside it.
void Check(QStringList& misfits, const QWidget* widget, const QString& text, int margin) {
    const int width = QFontMetrics(widget->font()).horizontalAdvance(text);
    if (width >= widget->width() - margin)
        misfits.append(QStringLiteral("%1: \"%2\" needs %3 px in %4 px")
                           .arg(widget->objectName(), text)
                           .arg(width)
                           .arg(widget->width()));
}

} // namespace

QStringList TextsThatDoNotFit(frmVelmoraq& f) {
    QStringList misfits;
    for (int i = 1; i <= 30; ++i)
        Check(misfits, f.txtCode[i].widget(), f.txtCode[i].Text(), 4);
    // The longest texts a run writes into the value and message columns.
    const std::pair<ui::TextBox*, QStringList> columns[] = {
        {&f.txtErg1[8], {"unten = 15 : 1015 >=", "unten = 15 : -999 >=", "unten (15) 9999"}},
        {&f.txtErg2[15], {"mit oben (15) 9999", "mit oben (14) -999", "pivot : -999"}},
        {&f.txtEbene[8],
         {"Falsch, Suche beendet!", "Vorsortierung beendet!", "Bereich unten Ebene 14",
          "Rekursions-Aufruf 15", " Tausch Nr. 105"}}};
    for (const auto& [box, texts] : columns)
        for (const QString& text : texts)
            Check(misfits, box->widget(), text, 4);
    Check(misfits, f.lblElement[0].widget(), QStringLiteral("-9999"), 4);
    // A hidden button is laid out only when it shows, such as the buttons of a bar in the band.
    for (auto* button : f.findChildren<QPushButton*>())
        if (button->isVisibleTo(&f))
            Check(misfits, button, button->text().remove(QLatin1Char('&')), 8);
    return misfits;
}
