// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/SelfScore.h"

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace exercise {

namespace {

// Only n equal to 1 takes the singular form, so 0 reads "0 Schritte". Both forms of "Fehler" are
// the same word.
QString Count(int n, const QString& one, const QString& many) {
    return u"%1 %2"_s.arg(n).arg(n == 1 ? one : many);
}

// The enum order Pivot, Pointer, Swap, PassEnd gives indices 0 to 3, which match the KindCount
// slots of both arrays.
std::size_t IndexOf(Kind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

// Unten and Oben both count as Pointer, so their steps and errors share one slot.
Kind KindOf(trace::Branch branch) {
    switch (branch) {
    case trace::Branch::Pivot:
        return Kind::Pivot;
    case trace::Branch::Unten:
    case trace::Branch::Oben:
        return Kind::Pointer;
    case trace::Branch::Swap:
        return Kind::Swap;
    case trace::Branch::PassEnd:
        break;
    }
    return Kind::PassEnd;
}

QString KindName(Kind kind) {
    switch (kind) {
    case Kind::Pivot:
        return u"Pivot"_s;
    case Kind::Pointer:
        return u"Zeigerschritte"_s;
    case Kind::Swap:
        return u"Tauschen"_s;
    case Kind::PassEnd:
        break;
    }
    return u"Ende der Durchläufe"_s;
}

void SelfScore::CountStep(Kind kind) {
    steps[IndexOf(kind)] += 1;
}

void SelfScore::CountError(Kind kind) {
    errors[IndexOf(kind)] += 1;
}

int SelfScore::Steps() const {
    return std::accumulate(steps.begin(), steps.end(), 0);
}

int SelfScore::Errors() const {
    return std::accumulate(errors.begin(), errors.end(), 0);
}

QString SelfScore::Text() const {
    return u"Selbst sortiert: "_s + Short();
}

// The checks run in this order. While steps are checked at once, the wrong tries are shown.
// Checked at the end but not yet checked, no count is known. Checked with no difference, all steps
// are right. Otherwise the text reads, for example, "12 von 41 richtig bis zum ersten Fehler".
QString SelfScore::Short() const {
    const QString done = Count(Steps(), u"Schritt"_s, u"Schritte"_s);
    if (!checkedAtEnd)
        return done + u", "_s + Count(Errors(), u"Fehler"_s, u"Fehler"_s);
    if (!rightBeforeDifference)
        return done + u", noch nicht geprüft"_s;
    if (!differenceKind)
        return done + u", alle richtig"_s;
    return u"%1 von %2 richtig bis zum ersten Fehler"_s.arg(*rightBeforeDifference).arg(Steps());
}

// Kinds with no steps are skipped. Error counts appear only when steps were checked at once, and
// the kind of the first difference comes last.
QStringList SelfScore::ByKind() const {
    QStringList lines;
    for (int i = 0; i < KindCount; ++i) {
        const auto kind = static_cast<Kind>(i);
        if (steps[IndexOf(kind)] == 0)
            continue;
        QString line =
            KindName(kind) + u": "_s + Count(steps[IndexOf(kind)], u"Schritt"_s, u"Schritte"_s);
        if (!checkedAtEnd)
            line += u", "_s + Count(errors[IndexOf(kind)], u"Fehler"_s, u"Fehler"_s);
        lines.append(line);
    }
    if (differenceKind)
        lines.append(u"Erster Fehler: "_s + KindName(*differenceKind));
    return lines;
}

} // namespace exercise
