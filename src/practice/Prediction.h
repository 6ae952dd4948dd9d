// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/Score.h"
#include "trace/CallTree.h"
#include "trace/Decision.h"
#include "trace/PivotRule.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// "Vorhersagen": the questions a run asks before it shows what the listing decides, and their
// answers. The answers come from the same engine, run beforehand without a window over the
// same numbers, rule and seed; nothing here sorts.
namespace practice {

// Places chosen on the cells, first and last, 0-based; nothing for an empty range.
using Range = std::optional<std::pair<std::int32_t, std::int32_t>>;

// An answer: the field that its question asks for.
struct Answer {
    // The pivot's place, or where a pointer stops.
    std::int32_t place = -1;
    // Row 15 exchanges two different values.
    bool swaps = false;
    // The ranges of the two recursive calls of rows 19 and 20.
    Range lower;
    Range upper;
    // The depth of the call tree: the first call has depth 1.
    int depth = 0;
};

// One question of a run: what it asks, in which call (an index of the call tree; -1 before the
// first call) and the run's own answer.
struct Question {
    trace::Decision what;
    int call = -1;
    Answer expected;
};

// The whole run, solved before it is shown.
class Predictions {
public:
    Predictions(const std::vector<std::int32_t>& numbers, trace::PivotRule rule,
                std::uint32_t seed);

    // Whether a run asks about `what` where it stands now (`live`, the calls of the run on the
    // screen): the pointer and swap questions only in the first pass of a call.
    static bool AskedNow(const trace::CallTree& live, trace::Decision what);
    // The question at `what` in call `call`, with its answer.
    Question At(int call, trace::Decision what) const;
    // "Richtig!", or why the answer is another, from the run's own values.
    QString Feedback(const Question& question, const Answer& given) const;

private:
    // The numbers as they stand when call `call` begins its partition.
    std::vector<std::int32_t> NumbersBefore(int call) const;
    // The value at `place` when call `call` begins: the first pass moves none before both
    // searches have stopped.
    std::int32_t ValueAt(int call, std::int32_t place) const;
    QString PivotReason(const trace::Call& call, int index) const;

    std::vector<std::int32_t> start_;
    trace::CallTree solved_;
    trace::PivotRule rule_;
    std::uint32_t seed_;
};

// The question as the learner reads it: "Welches Element wird Pivot?".
QString Prompt(trace::Decision what);
bool IsRight(const Question& question, const Answer& given);

} // namespace practice
