// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Choice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace exercise {

// What a step of "Selbst sortieren" is: choosing the pivot, moving or keeping a pointer,
// exchanging or not, and ending a pass or not.
enum class Kind { Pivot, Pointer, Swap, PassEnd };
constexpr int KindCount = 4;
Kind KindOf(trace::Branch branch);
// "Zeigerschritte", as the score lists the kinds.
QString KindName(Kind kind);

// The score of one exercise: the steps carried out and the wrong tries, in all and by kind.
// Checked at the end, it is the number of steps that were right before the first one that
// differed from the traced run.
struct SelfScore {
    bool checkedAtEnd = false;
    std::array<int, KindCount> steps{};
    std::array<int, KindCount> errors{};
    // Checked at the end: the steps right before the first difference, and that step's kind;
    // nothing before "Prüfen".
    std::optional<int> rightBeforeDifference;
    std::optional<Kind> differenceKind;

    void CountStep(Kind kind);
    void CountError(Kind kind);
    int Steps() const;
    int Errors() const;
    // "Selbst sortiert: 41 Schritte, 3 Fehler".
    QString Text() const;
    // "41 Schritte, 3 Fehler", for the table of runs.
    QString Short() const;
    // One line a kind that had steps: "Zeigerschritte: 30 Schritte, 2 Fehler".
    QStringList ByKind() const;
};

} // namespace exercise
