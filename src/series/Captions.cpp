// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "series/Captions.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace series {

// Worst breaks out to the return after the switch, so Worst and any value the switch does not list
// get the worst-case caption.
QString KindCaption(experiment::RowKind kind) {
    using experiment::RowKind;
    switch (kind) {
    case RowKind::Random:
        return u"zufällig"_s;
    case RowKind::Ascending:
        return u"aufsteigend"_s;
    case RowKind::Descending:
        return u"absteigend"_s;
    case RowKind::AllEqual:
        return u"alle gleich"_s;
    case RowKind::FewValues:
        return u"wenige verschiedene Werte"_s;
    case RowKind::OrganPipe:
        return u"Orgelpfeife"_s;
    case RowKind::Worst:
        break;
    }
    return u"schlechtester Fall für die Regel"_s;
}

QString RuleCaption(trace::PivotRule rule) {
    return trace::NamesOf(rule).description;
}

// The locale is built once on first use; 'f' gives fixed notation with `decimals` places, so
// GermanNumber(1000) gives "1.000" and GermanNumber(2.5, 1) gives "2,5".
QString GermanNumber(double value, int decimals) {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(value, 'f', decimals);
}

// The seed goes in through arg without grouping, while the row count is grouped: seed 7 and 1000
// rows give "Saat 7, 1.000 Zeilen je Größe".
QString PlanText(std::uint64_t seed, int rowsPerSize) {
    return u"Saat %1, %2 Zeilen je Größe"_s.arg(seed).arg(GermanNumber(rowsPerSize));
}

} // namespace series
