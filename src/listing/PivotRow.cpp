// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/PivotRow.h"

using namespace Qt::Literals::StringLiterals;
using trace::PivotRule;

namespace {

// Row 4 stands inside "Wenn min < max dann".
const QString Indent = u"         "_s;
// Takes the place of the comment when a language file lacks the rule.
const QString NotInLanguage = u"{ Allgemein: fehlt in der Sprachdatei}"_s;

struct GeneralRow {
    QString code;
    QString comment;
};

// MedianAusDrei and Zufallszahl are explained with the rules in the help.
GeneralRow GeneralRowOf(PivotRule rule) {
    switch (rule) {
    case PivotRule::First:
        return {u"pivot := Data(min)"_s, u"{ das erste Element}"_s};
    case PivotRule::Last:
        return {u"pivot := Data(max)"_s, u"{ das letzte Element}"_s};
    case PivotRule::MedianOfThree:
        return {u"pivot := Data(MedianAusDrei(min, max))"_s, u"{ Median aus drei}"_s};
    case PivotRule::Random:
        return {u"pivot := Data(Zufallszahl(min, max))"_s, u"{ ein zufälliges Element}"_s};
    case PivotRule::Middle:
        break;
    }
    return {u"pivot := Data((min + max) \\ 2)"_s, u"{ das Mittelelement}"_s};
}

} // namespace

QString CodeRowFour(PivotRule rule) {
    const GeneralRow row = GeneralRowOf(rule);
    return Indent + row.code + u' ' + row.comment;
}

QString CodeRowFour(const QString& middleRow, const PivotRows& pivotRows, PivotRule rule) {
    if (rule == PivotRule::Middle)
        return middleRow;
    if (const auto given = pivotRows.find(rule); given != pivotRows.end())
        return given->second;
    return Indent + GeneralRowOf(rule).code + u' ' + NotInLanguage;
}
