// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/SelfSort.h"

#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "control/SortRun.h"
#include "data/Shuffle.h"
#include "exercise/ActionBar.h"
#include "practice/CellMarks.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using trace::Branch;
using Mark = practice::CellMarks::Mark;

namespace exercise {

namespace {

// The step of `branch` that `key` takes, if any.
const ActionKey* StepOfKey(Branch branch, int key) {
    // Searches ActionKeys in order and returns the first entry for this branch and key, or nullptr
    // when none matches.
    const auto found = std::find_if(ActionKeys.begin(), ActionKeys.end(), [&](const ActionKey& a) {
        return a.branch == branch && a.key == key;
    });
    return found == ActionKeys.end() ? nullptr : &*found;
}

// P, L and Z stand for "Prüfen", "Lösung zeigen" and "Neue Zahlen" in Press.
bool IsLetterOfBar(int key) {
    return key == Qt::Key_P || key == Qt::Key_L || key == Qt::Key_Z;
}

} // namespace

SelfSort::SelfSort(frmVelmoraq& f, ActionBar& bar, practice::CellMarks& marks)
    : LearnerInput(f, marks), f_(f), bar_(bar), marks_(marks) {
    connect(bar.take, &QPushButton::clicked, this, &SelfSort::Confirm);
    // Button i is bound to ActionKeys[i], so bar.actions must list its buttons in the same order
    // as ActionKeys.
    for (std::size_t i = 0; i < ActionKeys.size(); ++i)
        connect(bar.actions[i], &QPushButton::clicked, this,
                [this, i] { Act(ActionKeys[i].outcome); });
    connect(bar.check, &QPushButton::clicked, this, &SelfSort::Check);
    connect(bar.solution, &QPushButton::clicked, this, &SelfSort::ShowSolution);
    connect(bar.newNumbers, &QPushButton::clicked, this, &SelfSort::NewNumbers);
    connect(&f.run, &RunState::Started, this, &SelfSort::Started);
    connect(&f.run, &RunState::Finished, this, &SelfSort::Finished);
    connect(&f.run, &RunState::Shown, this, &SelfSort::Follow);
    // A run released by other means (a stop box, "Bis zum Ende") went on with its own step.
    connect(&f.run, &RunState::Marked, this, [this] {
        // If no step waits, there is nothing to end. Otherwise Leave records the run's own outcome
        // unscored, and clearing choice_ makes later Act calls return early.
        if (choice_ == nullptr)
            return;
        exercise_->Leave();
        choice_ = nullptr;
        Show();
    });
}

SelfSort::~SelfSort() = default;

void SelfSort::Begin(Checking checking) {
    // Only stores the mode; the exercise itself is built in RunStarting.
    begun_ = checking;
}

void SelfSort::RunStarting() {
    choice_ = nullptr;
    selected_ = -1;
    finished_ = false;
    solved_ = false;
    said_.clear();
    // With no exercise begun, the last one ends and its score, bar and marks go away.
    if (!begun_) {
        exercise_.reset();
        f_.run.selfSorted.reset();
        bar_.HideScore();
        bar_.Leave();
        marks_.Clear();
        return;
    }
    std::vector<QWidget*> cells;
    for (int i = 0; i <= f_.lblElement.UBound(); ++i)
        cells.push_back(f_.lblElement[i].widget());
    marks_.SetCells(cells);
    const trace::Engine& engine = f_.traced->engine;
    const auto row = RowNumbers(f_);
    std::vector<std::int32_t> numbers(row.begin(), row.end());
    // The expected steps come from the numbers now in the row, with the traced engine's rule and
    // seed, so the "Prüfen" comparison follows the same run. begun_ is reset, so a later run is an
    // exercise only after another Begin.
    exercise_.emplace(*begun_, engine.rule, engine.seed,
                      TracedSteps(std::move(numbers), engine.rule, engine.seed));
    begun_.reset();
    f_.run.selfSorted = exercise_->Score();
}

void SelfSort::Started() {
    if (!exercise_)
        return;
    Scored();
    said_ = exercise_->checking() == Checking::AtOnce
                ? u"Selbst sortieren: jeder Schritt wird sofort geprüft."_s
                : u"Selbst sortieren: „Prüfen“ vergleicht die Schritte mit dem Lauf."_s;
    Show();
}

void SelfSort::Choosing(trace::Choice& choice) {
    // Nothing is asked once the solution is shown, while the pacer hurries, or at a pivot that
    // Asks excludes. The run then takes its own outcome.
    if (!exercise_ || solved_ || f_.pacer.Hurrying() || !Asks(choice.branch, exercise_->At().rule))
        return;
    // The marking count is the length of the timeline so far, so "Prüfen" can later show the
    // position before a wrong step.
    exercise_->Offer(choice, f_.run.stage.Daten, static_cast<int>(f_.run.Timeline.size()));
    // The right step named after three tries stays until the learner acts again.
    if (!keepSaid_)
        said_.clear();
    keepSaid_ = false;
    choice_ = &choice;
    // The pivot selection starts at the first place of the range. Halt keeps the run waiting until
    // Release.
    selected_ = choice.branch == Branch::Pivot ? choice.min : -1;
    f_.Halt = true;
    Show();
}

void SelfSort::Act(std::int32_t outcome) {
    if (choice_ == nullptr)
        return;
    const Verdict verdict = exercise_->Act(outcome);
    Scored();
    said_ = verdict.message;
    keepSaid_ = verdict.is == Verdict::Is::Shown;
    // A refused step keeps the run waiting; a step taken or shown releases it.
    if (verdict.is == Verdict::Is::Refused) {
        Show();
        return;
    }
    Release();
}

void SelfSort::Move(int by) {
    if (choice_ == nullptr || choice_->branch != Branch::Pivot)
        return;
    // Stays inside the range: with min 2, max 6 and place 6 selected, a move of +1 stays at 6.
    selected_ = std::clamp(selected_ + by, choice_->min, choice_->max);
    said_.clear();
    Show();
}

void SelfSort::MoveToEnd(bool last) {
    if (choice_ == nullptr || choice_->branch != Branch::Pivot)
        return;
    selected_ = last ? choice_->max : choice_->min;
    said_.clear();
    Show();
}

void SelfSort::Confirm() {
    if (choice_ == nullptr)
        return;
    if (choice_->branch == Branch::Pivot) {
        Act(selected_);
        return;
    }
    // Other branches take whatever outcome ActionKeys binds to Return for that branch.
    if (const ActionKey* keep = StepOfKey(choice_->branch, Qt::Key_Return))
        Act(keep->outcome);
}

void SelfSort::Choose(int place) {
    if (choice_ == nullptr || choice_->branch != Branch::Pivot)
        return;
    selected_ = place;
    Act(place);
}

void SelfSort::Check() {
    if (!exercise_ || exercise_->checking() != Checking::AtEnd)
        return;
    const Exercise::Comparison found = exercise_->Check();
    Scored();
    if (!found.firstWrong) {
        said_ = u"Geprüft: alle %1 Schritte bisher richtig."_s.arg(found.right);
        Show();
        return;
    }
    said_ = u"Geprüft: %1 Schritte richtig, Schritt %2 war falsch."_s.arg(found.right)
                .arg(*found.firstWrong + 1);
    Show();
    ShowPosition(f_, std::min(found.markingsBefore, PresentPosition(f_)));
}

void SelfSort::ShowSolution() {
    if (!exercise_ || finished_ || solved_)
        return;
    solved_ = true;
    // When steps are checked at the end, this Check also stores the comparison in the score before
    // the run goes on alone.
    const bool wrongBefore =
        exercise_->checking() == Checking::AtEnd && exercise_->Check().firstWrong.has_value();
    Scored();
    said_ = wrongBefore ? u"Lösung: weiter vom jetzigen Stand; ein Schritt davor war falsch."_s
                        : u"Lösung: Das Programm sortiert von hier aus weiter."_s;
    if (choice_ == nullptr) {
        Show();
        return;
    }
    exercise_->Leave();
    Release();
}

void SelfSort::NewNumbers() {
    if (!exercise_ || !finished_ || f_.run.Running)
        return;
    const Checking checking = exercise_->checking();
    // Begin comes between the two clicks, so the new run is an exercise with the same checking
    // mode.
    cmdNeu_Click(f_);
    Begin(checking);
    cmdSort_Click(f_);
}

void SelfSort::Finished() {
    if (!exercise_)
        return;
    finished_ = true;
    choice_ = nullptr;
    // After "Lösung zeigen" the earlier message stays and "Fertig." is added.
    if (solved_)
        said_ += u" Fertig."_s;
    else if (exercise_->checking() == Checking::AtOnce)
        said_ = u"Fertig sortiert! "_s + exercise_->Score().Text() + u"."_s;
    else
        said_ = u"Fertig. „Prüfen“ vergleicht die Schritte mit dem Lauf."_s;
    Show();
}

void SelfSort::Release() {
    // The run reads its outcome from the choice, so the outcome is written there before the
    // pointer is dropped and the run is woken.
    choice_->taken = exercise_->Taken();
    choice_ = nullptr;
    selected_ = -1;
    Show();
    f_.Halt = false;
    f_.pacer.Wake();
}

void SelfSort::Scored() {
    // The run gets a copy of the score, and the signal tells listeners it changed.
    f_.run.selfSorted = exercise_->Score();
    emit f_.run.Scored();
    bar_.ShowScore(exercise_->Score().Text(), SeedText());
}

QString SelfSort::SeedText() const {
    const Situation& at = exercise_->At();
    // The seed is shown only for the random rule, the one rule whose pivot the learner is not
    // asked for.
    if (at.rule != trace::PivotRule::Random)
        return {};
    return u"Startwert %1"_s.arg(at.seed);
}

void SelfSort::Follow() {
    Show();
}

// The bar and the marks stand with the present; the past shows the run as it was.
void SelfSort::Show() {
    if (!exercise_ || Reviewing(f_)) {
        bar_.Leave();
        marks_.Clear();
        return;
    }
    ActionBar::Offer offer;
    offer.check = exercise_->checking() == Checking::AtEnd && !solved_;
    offer.solution = !finished_ && !solved_;
    offer.newNumbers = finished_;
    QString tip;
    QString text = said_;
    std::vector<Mark> marks;
    if (choice_ != nullptr) {
        offer.branch = choice_->branch;
        tip = Prompt(exercise_->At());
        if (text.isEmpty())
            text = tip;
        // Only places inside the pivot range are marked. The selected place is shown as Selected,
        // the rest as Choosable, and all cells outside stay None.
        if (choice_->branch == Branch::Pivot) {
            if (said_.isEmpty())
                text += u" Auswahl: Platz %1"_s.arg(selected_ + 1);
            marks.assign(static_cast<std::size_t>(f_.lblElement.UBound() + 1), Mark::None);
            for (int i = choice_->min; i <= choice_->max; ++i)
                marks[static_cast<std::size_t>(i)] =
                    i == selected_ ? Mark::Selected : Mark::Choosable;
        }
    }
    // Between two steps the text stays, so a screen reader hears each news once.
    if (choice_ != nullptr || finished_ || text != shown_)
        bar_.Say(text, tip);
    // shown_ is updated even when nothing is said, so the next comparison uses the latest text.
    shown_ = text;
    bar_.Show(offer);
    if (marks.empty())
        marks_.Clear();
    else
        marks_.Show(marks);
}

bool SelfSort::OnScreen() const {
    return exercise_ && !Reviewing(f_) && !QApplication::activePopupWidget();
}

// Bar letters are always taken. Place keys and T, N, W, F are also taken except when nothing waits
// and the run has finished or goes on alone.
bool SelfSort::Takes(int key) const {
    if (IsLetterOfBar(key))
        return true;
    // While the program plays the steps up to the next choice, an action key pressed early is
    // swallowed: it would otherwise pause the run as "Nächster Schritt" does.
    if (choice_ == nullptr && (finished_ || solved_))
        return false;
    return IsPlaceKey(key) || key == Qt::Key_T || key == Qt::Key_N || key == Qt::Key_W ||
           key == Qt::Key_F;
}

void SelfSort::Press(QObject*, int key, const QString&) {
    switch (key) {
    case Qt::Key_P:
        return Check();
    case Qt::Key_L:
        return ShowSolution();
    case Qt::Key_Z:
        return NewNumbers();
    // Enter and Return confirm at every branch. Left, Right, Home and End act only at a pivot
    // branch, and other keys go through ActionKeys.
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return Confirm();
    default:
        break;
    }
    if (choice_ == nullptr)
        return;
    if (choice_->branch == Branch::Pivot) {
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            Move(key == Qt::Key_Left ? -1 : 1);
        else if (key == Qt::Key_Home || key == Qt::Key_End)
            MoveToEnd(key == Qt::Key_End);
        return;
    }
    if (const ActionKey* step = StepOfKey(choice_->branch, key))
        Act(step->outcome);
}

} // namespace exercise
