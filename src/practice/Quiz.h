// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/CellMarks.h"
#include "practice/LearnerInput.h"
#include "practice/Prediction.h"

#include <QObject>
#include <optional>
#include <vector>

class frmVelmoraq;

namespace practice {

class QuestionBar;

// "Vorhersagen" in the window: where the run decides, it waits as at a stop until the learner
// has answered, tells right or wrong, counts, and goes on. The answers are known before the
// run starts, from the same engine; nothing the learner does reaches the run.
//
// While a question waits, Left/Right and Home/End move the selection over the cells, Enter
// confirms, J and N answer yes and no, L leaves a range empty, digits give the depth; every
// other key keeps its meaning.
class Quiz : public LearnerInput {
    Q_OBJECT

public:
    Quiz(frmVelmoraq& f, QuestionBar& bar, CellMarks& marks);
    ~Quiz() override;

    // A run starts: with "Vorhersagen" checked it is solved now and keeps a score.
    void RunStarting();
    // The run has come to where the listing decides `what`.
    void Deciding(trace::Decision what);
    // The run goes on without an answer: an open question counts as skipped.
    void LetGo();

    // A question or the explanation of a wrong answer waits for the learner.
    bool Waiting() const { return phase_ != Phase::None; }
    // The explanation of a wrong answer waits to be confirmed.
    bool Explaining() const { return phase_ == Phase::Told; }
    // The question waiting, with its answer.
    const std::optional<Question>& Current() const { return question_; }
    // The cell selected on the element row, or -1.
    int Selected() const { return selected_; }

    // The learner's means, as the keys, the buttons and the cells offer them.
    void Move(int by);
    void MoveToEnd(bool last);
    // Enter: takes the selection, the number, or goes on after an explanation.
    void Confirm();
    // A click on the cell at `place`: selects and takes it.
    void Choose(int place);
    void Say(bool swaps);
    // "leer": the range chosen now is empty.
    void Empty();
    // The whole answer at once, as if given step by step.
    void Give(const Answer& given);
    // After a wrong answer: the run goes on.
    void GoOn();

    // Shows the question with the present, and hides it while the window shows the past.
    void Follow();

protected:
    bool OnScreen() const override;
    bool Takes(int key) const override;
    void Press(QObject* watched, int key, const QString& text) override;
    void Click(int place) override { Choose(place); }
    // The box of the depth types its digits itself.
    bool TypedBy(QObject* watched, int key) const override;

private:
    enum class Phase { None, Asking, Told };
    // The steps of the range question: first and last place of the lower call, then of the
    // upper.
    enum RangeStep { LowerFirst, LowerLast, UpperFirst, UpperLast, RangesDone };

    bool Chosen(trace::Decision what) const;
    // The places the selection moves over now.
    std::pair<int, int> Span() const;
    int StartPlace() const;
    void Take(int place);
    void Finish();
    void Release();
    void Show();
    std::vector<CellMarks::Mark> Marks() const;
    QString ChoiceText() const;

    frmVelmoraq& f_;
    QuestionBar& bar_;
    CellMarks& marks_;
    std::optional<Predictions> predictions_;
    std::optional<Question> question_;
    Phase phase_ = Phase::None;
    Answer given_;
    int selected_ = -1;
    int step_ = LowerFirst;
    int first_ = -1;
    QString told_;
};

} // namespace practice
