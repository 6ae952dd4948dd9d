// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Explain.h"
#include "exercise/SelfScore.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace exercise {

// "Sofort prüfen": only right steps reach the run. "Am Ende prüfen": every possible step is
// carried out, and "Prüfen" compares them with the traced run.
enum class Checking { AtOnce, AtEnd };

// A branch of the run and the outcome taken there.
struct Step {
    trace::Branch branch = trace::Branch::Pivot;
    std::int32_t outcome = 0;
    bool operator==(const Step&) const = default;
};

// The learner is asked at every branch but the pivot of "Zufällig", which nobody can foresee:
// the run draws it from its seed.
bool Asks(trace::Branch branch, trace::PivotRule rule);

// The steps the learner is asked for in the traced run over `numbers`, solved with no window
// by the same engine.
std::vector<Step> TracedSteps(std::vector<std::int32_t> numbers, trace::PivotRule rule,
                              std::uint32_t seed);

// The answer to a step of the learner.
struct Verdict {
    enum class Is {
        // Carried out as chosen.
        Taken,
        // Not carried out; the message says why.
        Refused,
        // The third wrong try: the right step is carried out instead, and named.
        Shown,
    };
    Is is = Is::Refused;
    QString message;
};

// One exercise "Selbst sortieren" without a window: the run offers each branch, the learner
// acts, and the exercise checks, explains and counts. What is right is the run's own outcome,
// never a second Quicksort.
class Exercise {
public:
    Exercise(Checking checking, trace::PivotRule rule, std::uint32_t seed,
             std::vector<Step> traced);

    // The run waits at `choice`; `Daten` are its numbers now, `markings` the markings so far.
    void Offer(const trace::Choice& choice, std::vector<std::int32_t> Daten, int markings);
    bool Waiting() const { return waiting_; }
    const Situation& At() const { return at_; }
    // The learner takes `outcome` at the waiting branch.
    Verdict Act(std::int32_t outcome);
    // The outcome the run goes on with, once the step is carried out.
    std::int32_t Taken() const { return taken_; }
    // Ends the wait with the run's own outcome, unscored: the program goes on by itself.
    void Leave();

    // The comparison of the steps so far with the traced run's.
    struct Comparison {
        int right = 0;
        // The first step that differs, and the number of markings before it.
        std::optional<int> firstWrong;
        int markingsBefore = 0;
    };
    // "Prüfen": compares, and keeps the result in the score.
    Comparison Check();

    Checking checking() const { return checking_; }
    const SelfScore& Score() const { return score_; }
    // Wrong tries at the waiting step.
    int Tries() const { return tries_; }

private:
    void Take(std::int32_t outcome);

    struct Done {
        Step step;
        int markingsBefore = 0;
    };

    Checking checking_;
    std::vector<Step> traced_;
    std::vector<Done> done_;
    SelfScore score_;
    Situation at_;
    int markings_ = 0;
    bool waiting_ = false;
    int tries_ = 0;
    std::int32_t taken_ = 0;
};

} // namespace exercise
