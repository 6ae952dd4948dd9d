// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Decision.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace practice {

// The place of a kind of question in the tables by kind.
std::size_t KindIndex(trace::Decision what);
// The kind as a list names it: "Pivot", "Halt von ‚unten'".
QString KindName(trace::Decision what);

// The learner's score in one run: questions answered and answered right (a skipped question
// counts in neither), in all and by kind.
struct Score {
    static constexpr int Kinds = 6;
    std::array<int, Kinds> asked{};
    std::array<int, Kinds> right{};

    void Count(trace::Decision what, bool isRight);
    int Asked() const;
    int Right() const;
    // "Vorhersagen: 23 von 27 richtig".
    QString Text() const;
    // "2 von 3".
    QString Short() const;
    // "Pivot: 2 von 3", one line a kind that was answered.
    QStringList ByKind() const;
};

} // namespace practice
