// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/Exercise.h"

#include "trace/Solve.h"

using namespace Qt::Literals::StringLiterals;

namespace exercise {

namespace {

// A wrong step at the third try is shown and carried out.
constexpr int MaxTries = 3;

// Notes the branches of a run as the learner would be asked them.
class Recorder : public trace::UnattendedHost {
public:
    explicit Recorder(trace::PivotRule rule) : rule_(rule) {}
    // Only branches that Asks accepts are recorded, each with the outcome the run itself took.
    void Choosing(trace::Choice& choice) override {
        if (Asks(choice.branch, rule_))
            steps.push_back({choice.branch, choice.own});
    }
    std::vector<Step> steps;

private:
    trace::PivotRule rule_;
};

} // namespace

// False only for a pivot branch under the Random rule; every other branch is asked.
bool Asks(trace::Branch branch, trace::PivotRule rule) {
    return branch != trace::Branch::Pivot || rule != trace::PivotRule::Random;
}

// One full solve runs with the recorder, and its steps are handed back by move.
std::vector<Step> TracedSteps(std::vector<std::int32_t> numbers, trace::PivotRule rule,
                              std::uint32_t seed) {
    Recorder recorder(rule);
    trace::Solve(std::move(numbers), rule, seed, recorder);
    return std::move(recorder.steps);
}

Exercise::Exercise(Checking checking, trace::PivotRule rule, std::uint32_t seed,
                   std::vector<Step> traced)
    : checking_(checking), traced_(std::move(traced)) {
    score_.checkedAtEnd = checking == Checking::AtEnd;
    at_.rule = rule;
    at_.seed = seed;
}

// Each offer resets the tries and stores the data and markings for this step. taken_ starts at the
// run's own outcome.
void Exercise::Offer(const trace::Choice& choice, std::vector<std::int32_t> Daten, int markings) {
    at_.choice = choice;
    at_.Daten = std::move(Daten);
    markings_ = markings;
    waiting_ = true;
    tries_ = 0;
    taken_ = choice.own;
}

// A call with no waiting offer returns a default Verdict.
Verdict Exercise::Act(std::int32_t outcome) {
    if (!waiting_)
        return {};
    const trace::Choice& c = at_.choice;
    // When checking at the end, any possible outcome is taken and no error is counted yet; the
    // comparison waits for Check.
    if (checking_ == Checking::AtEnd) {
        if (!trace::Possible(c, outcome))
            return {Verdict::Is::Refused, WhyImpossible(at_, outcome)};
        Take(outcome);
        return {Verdict::Is::Taken, {}};
    }
    if (outcome == c.own) {
        Take(outcome);
        return {Verdict::Is::Taken, {}};
    }
    // Each wrong answer counts an error. Tries 1 and 2 are refused with the right reason, and the
    // third carries out the right outcome and is reported as Shown.
    score_.CountError(KindOf(c.branch));
    if (++tries_ < MaxTries)
        return {Verdict::Is::Refused, WhyRight(at_)};
    Take(c.own);
    return {Verdict::Is::Shown,
            u"Dreimal falsch – richtig ist „%1“."_s.arg(ActionName(c.branch, c.own))};
}

// The wait ends without a done step, and taken_ falls back to the run's own outcome.
void Exercise::Leave() {
    waiting_ = false;
    taken_ = at_.choice.own;
}

// Records the step with the markings saved at Offer, counts it and ends the wait.
void Exercise::Take(std::int32_t outcome) {
    done_.push_back({{at_.choice.branch, outcome}, markings_});
    score_.CountStep(KindOf(at_.choice.branch));
    taken_ = outcome;
    waiting_ = false;
}

// Done steps are compared with traced ones in order. The first mismatch, or a done step past the
// traced end, sets firstWrong to the count of matches before it and stops the walk.
Exercise::Comparison Exercise::Check() {
    Comparison result;
    for (const Done& done : done_) {
        const auto i = static_cast<std::size_t>(result.right);
        if (i >= traced_.size() || !(traced_[i] == done.step)) {
            result.firstWrong = result.right;
            result.markingsBefore = done.markingsBefore;
            score_.differenceKind = KindOf(done.step.branch);
            break;
        }
        ++result.right;
    }
    score_.rightBeforeDifference = result.right;
    // Without a mismatch, the difference kind is cleared, so one from an earlier check does not
    // linger.
    if (!result.firstWrong)
        score_.differenceKind.reset();
    return result;
}

} // namespace exercise
