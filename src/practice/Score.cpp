// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/Score.h"

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace practice {

// Score's arrays are indexed by this value, so every Decision passed to Count or named in ByKind
// must convert to a number below Score::Kinds.
std::size_t KindIndex(trace::Decision what) {
    return static_cast<std::size_t>(what);
}

// Ranges breaks out to the return after the switch, so Ranges and any value the switch does not
// list get the range caption.
QString KindName(trace::Decision what) {
    switch (what) {
    case trace::Decision::Depth:
        return u"Tiefe des Baums"_s;
    case trace::Decision::Pivot:
        return u"Pivot"_s;
    case trace::Decision::UntenStop:
        return u"Halt von ‚unten'"_s;
    case trace::Decision::ObenStop:
        return u"Halt von ‚oben'"_s;
    case trace::Decision::Swap:
        return u"Tausch"_s;
    case trace::Decision::Ranges:
        break;
    }
    return u"Bereiche der Aufrufe"_s;
}

// Each call adds one to the asked count of its kind, and adds one to the right count only when the
// answer was right.
void Score::Count(trace::Decision what, bool isRight) {
    asked[KindIndex(what)] += 1;
    right[KindIndex(what)] += isRight ? 1 : 0;
}

// Sums every kind's count starting from an int 0; a fresh Score gives 0.
int Score::Asked() const {
    return std::accumulate(asked.begin(), asked.end(), 0);
}

int Score::Right() const {
    return std::accumulate(right.begin(), right.end(), 0);
}

QString Score::Text() const {
    return u"Vorhersagen: %1 richtig"_s.arg(Short());
}

QString Score::Short() const {
    return u"%1 von %2"_s.arg(Right()).arg(Asked());
}

// Turns each index back into a Decision for its name and skips kinds never asked, so a Score with
// nothing counted gives an empty list.
QStringList Score::ByKind() const {
    QStringList lines;
    for (std::size_t i = 0; i < asked.size(); ++i)
        if (asked[i] > 0)
            lines.append(u"%1: %2 von %3"_s.arg(KindName(static_cast<trace::Decision>(i)))
                             .arg(right[i])
                             .arg(asked[i]));
    return lines;
}

} // namespace practice
