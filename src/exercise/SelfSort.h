// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Exercise.h"
#include "practice/LearnerInput.h"

#include <QObject>
#include <optional>

class frmVelmoraq;

namespace practice {
class CellMarks;
}

namespace exercise {

class ActionBar;

// "Selbst sortieren" in the window: the run waits at each branch as at a stop until the
// learner has taken a step with the bar, its keys or a click on a cell; the exercise checks
// it, and the run goes on with the step taken. The window, its timeline and its counts are
// the run's as ever.
//
// While a step waits, Left/Right, Home/End, Enter, digits and the letters of the bar (T, N,
// W, F, P, L, Z) belong to the exercise; every other key keeps its meaning.
class SelfSort : public practice::LearnerInput {
    Q_OBJECT

public:
    SelfSort(frmVelmoraq& f, ActionBar& bar, practice::CellMarks& marks);
    ~SelfSort() override;

    // "&Selbst sortieren": the next run is an exercise, checked as `checking` says.
    void Begin(Checking checking);
    // A run starts: it is an exercise if one was begun, else the last exercise is over.
    void RunStarting();
    // The run has come to a branch.
    void Choosing(trace::Choice& choice);

    // An exercise is on: from its start until another run starts or new numbers come.
    bool Active() const { return exercise_.has_value(); }
    bool Waiting() const { return choice_ != nullptr; }
    const Exercise* Current() const { return exercise_ ? &*exercise_ : nullptr; }
    // The cell selected for the pivot, or -1.
    int Selected() const { return selected_; }

    // The learner's means, as the bar, the keys and the cells offer them.
    void Act(std::int32_t outcome);
    void Move(int by);
    void MoveToEnd(bool last);
    // Enter: takes the selected cell as the pivot, or keeps the waiting pointer.
    void Confirm();
    // A click on the cell at `place`: the pivot there.
    void Choose(int place);
    // "Prüfen": compares the steps so far with the traced run and shows the first wrong one.
    void Check();
    // "Lösung zeigen": the run goes on by itself at the current tempo; the exercise ends.
    void ShowSolution();
    // "Neue Zahlen": fresh random numbers and a new exercise on them.
    void NewNumbers();

    // Shows the bar with the present, and hides it while the window shows the past.
    void Follow();

protected:
    bool OnScreen() const override;
    bool Takes(int key) const override;
    void Press(QObject* watched, int key, const QString& text) override;
    void Click(int place) override { Choose(place); }

private:
    void Started();
    void Finished();
    void Release();
    void Show();
    void Scored();
    QString SeedText() const;

    frmVelmoraq& f_;
    ActionBar& bar_;
    practice::CellMarks& marks_;
    std::optional<Checking> begun_;
    std::optional<Exercise> exercise_;
    // The branch the run waits at; the run reads its outcome once released.
    trace::Choice* choice_ = nullptr;
    int selected_ = -1;
    bool finished_ = false;
    // "Lösung zeigen" was chosen: the run goes on by itself.
    bool solved_ = false;
    bool keepSaid_ = false;
    // Said last: why a step was refused, which step was right, or what "Prüfen" found.
    QString said_;
    // The text the bar shows.
    QString shown_;
};

} // namespace exercise
