// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Choice.h"
#include "trace/PivotRule.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace exercise {

// The numbers as they stand at a branch, and the rule that chose the pivot.
struct Situation {
    trace::Choice choice;
    std::vector<std::int32_t> Daten;
    trace::PivotRule rule = trace::PivotRule::Middle;
    std::uint32_t seed = 0;
};

// What a button calls an outcome: "unten weiter", "Pivot auf Platz 4", "Aufteilen fertig".
QString ActionName(trace::Branch branch, std::int32_t outcome);
// What the learner is asked at the branch, with the values to compare.
QString Prompt(const Situation& at);
// Why the run's own outcome is the right one, from the run's values:
// "‚unten' muss weiter: 1003 ist kleiner als das Pivot 1008."
QString WhyRight(const Situation& at);
// Why an outcome that is not Possible() cannot be carried out.
QString WhyImpossible(const Situation& at, std::int32_t outcome);

} // namespace exercise
