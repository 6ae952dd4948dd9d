// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RunDriver.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

void ShowNumbers(frmVelmoraq& f, const Numbers& numbers) {
    for (int i = 0; i <= 14; ++i) {
        f.Daten[i] = numbers[i];
        f.lblElement[i].SetCaption(QString::number(numbers[i]));
    }
}

Numbers DatenOf(const frmVelmoraq& f) {
    return {f.Daten.begin(), f.Daten.end()};
}

void Choose(ui::MenuItem& item) {
    item.action()->trigger();
}

void Settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

namespace {

QString Colours(const ui::Control& c) {
    return u"%1/%2"_s.arg(c.BackColor(), 6, 16, QChar(u'0')).arg(c.ForeColor(), 6, 16, QChar(u'0'));
}

QString LabelLine(const ui::Label& label) {
    return u"%1 \"%2\" %3 at %4,%5%6"_s
        .arg(label.widget()->objectName(), label.Caption(), Colours(label))
        .arg(label.Left())
        .arg(label.Top())
        .arg(label.Visible() ? QString() : u" hidden"_s);
}

bool InElementRow(const QObject* object) {
    for (const char* prefix : {"lblElement", "lblTemp", "lblNr", "lblZeiger", "lblMerk"})
        if (object->objectName().startsWith(QLatin1StringView(prefix)))
            return true;
    return false;
}

} // namespace

QStringList WindowView(const frmVelmoraq& f) {
    QStringList view;
    for (int z = 0; z <= 30; ++z) {
        QString row = QString::number(z);
        for (const auto* column : {&f.txtCode, &f.txtErg1, &f.txtErg2, &f.txtEbene})
            row += u" | "_s + (*column)[z].Text() + u' ' + Colours((*column)[z]);
        view << row;
    }
    for (int i = 0; i <= 14; ++i)
        view << LabelLine(f.lblElement[i]);
    for (int i = 0; i <= 1; ++i)
        view << LabelLine(f.lblTemp[i]) << LabelLine(f.lblZeiger[i]);
    view << LabelLine(f.lblMerk);
    QStringList order;
    for (const QObject* child : f.lblElement[0].widget()->parentWidget()->children())
        if (InElementRow(child))
            order << child->objectName();
    view << order.join(u' ');
    view << u"lblTest \""_s + f.lblTest.Caption() + u'"';
    return view;
}

Outcome OutcomeOf(const frmVelmoraq& f) {
    const trace::RunCounts& counts = f.run.stage.calls.Counts();
    return {WindowView(f),      f.Daten, f.TauschZahl,         counts.calls,
            counts.comparisons, f.Halt,  f.cmdWeiter.Enabled()};
}
