// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/Quiz.h"

#include "app/frmVelmoraq.h"
#include "control/Review.h"
#include "control/SortRun.h"
#include "practice/QuestionBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using trace::Decision;
using Mark = practice::CellMarks::Mark;

namespace practice {

namespace {

bool AsksForCell(Decision what) {
    // The questions answered with a single cell.
    return what == Decision::Pivot || what == Decision::UntenStop || what == Decision::ObenStop;
}

QString Places(int first, int last) {
    if (first == last)
        return u"Platz %1"_s.arg(first + 1);
    return u"Platz %1 bis %2"_s.arg(first + 1).arg(last + 1);
}

QString RangeText(const Range& range) {
    // An empty range reads "leer", the caption of the button that gives it.
    return range ? Places(range->first, range->second) : u"leer"_s;
}

QuestionBar::Controls ControlsFor(Decision what) {
    switch (what) {
    case Decision::Depth:
        return QuestionBar::Controls::Number;
    case Decision::Swap:
        return QuestionBar::Controls::YesNo;
    case Decision::Ranges:
        return QuestionBar::Controls::Ranges;
    case Decision::Pivot:
    case Decision::UntenStop:
    case Decision::ObenStop:
        break;
    }
    // Pivot and the two pointer stops are answered on the cells alone.
    return QuestionBar::Controls::Cells;
}

} // namespace

Quiz::Quiz(frmVelmoraq& f, QuestionBar& bar, CellMarks& marks)
    : LearnerInput(f, marks), f_(f), bar_(bar), marks_(marks) {
    connect(bar.yes, &QPushButton::clicked, this, [this] { Say(true); });
    connect(bar.no, &QPushButton::clicked, this, [this] { Say(false); });
    connect(bar.answer, &QPushButton::clicked, this, &Quiz::Confirm);
    // Enter in the box and the OK button both end in Confirm.
    connect(bar.depth, &QLineEdit::returnPressed, this, &Quiz::Confirm);
    connect(bar.empty, &QPushButton::clicked, this, &Quiz::Empty);
    connect(bar.goOn, &QPushButton::clicked, this, &Quiz::GoOn);
}

Quiz::~Quiz() = default;

void Quiz::RunStarting() {
    // Each run starts with no waiting question, whatever the last run left.
    phase_ = Phase::None;
    question_.reset();
    // The learner's own run asks nothing else.
    if (!f_.menUebenVorhersagen.Checked() || f_.run.selfSorted) {
        predictions_.reset();
        f_.run.predictions.reset();
        bar_.HideScore();
        return;
    }
    // The cells of the row the run sorts.
    std::vector<QWidget*> cells;
    for (int i = 0; i < f_.NumberCount; ++i)
        cells.push_back(f_.lblElement[i].widget());
    // The marks find each cell by its place, so the cells are given in place order.
    marks_.SetCells(cells);
    const trace::Engine& engine = f_.traced->engine;
    const auto numbers = RowNumbers(f_);
    // Solves the whole run now from the row as it stands, with the engine's rule and seed, so each
    // answer is known before the run shows it.
    predictions_.emplace(std::vector<std::int32_t>(numbers.begin(), numbers.end()), engine.rule,
                         engine.seed);
    // A fresh score; the empty verdict hides any "Richtig!" from an earlier run.
    f_.run.predictions = Score{};
    bar_.ShowScore(f_.run.predictions->Text(), {});
}

bool Quiz::Chosen(Decision what) const {
    // KindIndex maps the decision to its item among the kinds of question in the menu.
    return f_.menUebenFragenArt[static_cast<int>(KindIndex(what))].Checked();
}

void Quiz::Deciding(Decision what) {
    // A question is skipped while the pacer hurries, when its kind is not chosen, or where
    // AskedNow says the run does not ask it.
    if (!predictions_ || !f_.menUebenVorhersagen.Checked() || f_.pacer.Hurrying() ||
        !Chosen(what) || !Predictions::AskedNow(f_.run.stage.calls, what))
        return;
    // The live run's current call indexes the solved tree.
    question_ = predictions_->At(f_.run.stage.calls.Current(), what);
    given_ = {};
    // Every question starts at LowerFirst; only the range question moves on through the later
    // steps.
    step_ = LowerFirst;
    first_ = -1;
    phase_ = Phase::Asking;
    selected_ = StartPlace();
    // Halt keeps the run from going on until Release clears it.
    f_.Halt = true;
    // "Richtig!" was for the answer before; beside a new question it would seem to judge it.
    bar_.ShowScore(f_.run.predictions->Text(), {});
    Show();
}

void Quiz::LetGo() {
    // Drops the question without counting it; Show then takes away the bar and the marks.
    if (!Waiting())
        return;
    phase_ = Phase::None;
    question_.reset();
    Show();
}

std::pair<int, int> Quiz::Span() const {
    const trace::CallTree& calls = f_.run.stage.calls;
    // {0, -1} is an empty span, first above last: Move, MoveToEnd and Choose then do nothing and
    // StartPlace gives -1. Depth and swap questions always get it.
    if (!question_ || calls.Current() < 0 ||
        !(AsksForCell(question_->what) || question_->what == Decision::Ranges))
        return {0, -1};
    const trace::Call& call = calls.Nodes()[static_cast<std::size_t>(calls.Current())];
    // A range's second end cannot lie left of its first: in a call over 2 to 8 with first end 5,
    // only 5 to 8 can be picked.
    if (step_ == LowerLast || step_ == UpperLast)
        return {first_, call.max};
    return {call.min, call.max};
}

// Each pointer starts where the listing sets it: "unten" at the left end, "oben" at the right.
int Quiz::StartPlace() const {
    const auto [first, last] = Span();
    if (first > last)
        return -1;
    // Oben starts at the right end; every other question starts at the left.
    if (question_->what == Decision::ObenStop)
        return last;
    return first;
}

void Quiz::Move(int by) {
    const auto [first, last] = Span();
    if (phase_ != Phase::Asking || first > last)
        return;
    // Clamped to the span: at 8 in a span of 2 to 8, Right stays at 8.
    selected_ = std::clamp(selected_ + by, first, last);
    Show();
}

void Quiz::MoveToEnd(bool last) {
    const auto span = Span();
    if (phase_ != Phase::Asking || span.first > span.second)
        return;
    selected_ = last ? span.second : span.first;
    Show();
}

void Quiz::Confirm() {
    // After a wrong answer, Enter goes on like the Weiter button.
    if (phase_ == Phase::Told) {
        GoOn();
        return;
    }
    if (phase_ != Phase::Asking)
        return;
    if (question_->what == Decision::Depth) {
        bool ok = false;
        const int depth = bar_.depth->text().toInt(&ok);
        // An empty box gives !ok and leaves the question waiting.
        if (!ok || depth < 1)
            return;
        given_.depth = depth;
        Finish();
        return;
    }
    // selected_ is -1 only when the span is empty, and then nothing is taken.
    if (selected_ >= 0)
        Take(selected_);
}

void Quiz::Choose(int place) {
    const auto [first, last] = Span();
    // A click outside the span is ignored, such as a cell beyond this call's range.
    if (phase_ != Phase::Asking || place < first || place > last)
        return;
    selected_ = place;
    Take(place);
}

// A place taken answers a cell question, or is one end of a range.
void Quiz::Take(int place) {
    if (AsksForCell(question_->what)) {
        given_.place = place;
        Finish();
        return;
    }
    // step_ moves on by one per place taken: lower first end, lower last end, upper first end,
    // upper last end; the fourth place reaches RangesDone.
    switch (step_) {
    case LowerFirst:
    case UpperFirst:
        first_ = place;
        break;
    case LowerLast:
        given_.lower = std::pair{first_, place};
        break;
    case UpperLast:
        given_.upper = std::pair{first_, place};
        break;
    default:
        return;
    }
    ++step_;
    // The span widens again to the whole call for the upper range, so the selection returns to its
    // left end.
    if (step_ == UpperFirst)
        selected_ = Span().first;
    if (step_ == RangesDone)
        Finish();
    else
        Show();
}

void Quiz::Say(bool swaps) {
    if (phase_ != Phase::Asking || question_->what != Decision::Swap)
        return;
    given_.swaps = swaps;
    Finish();
}

void Quiz::Empty() {
    if (phase_ != Phase::Asking || question_->what != Decision::Ranges)
        return;
    // "leer" during the lower range makes it empty and moves to the upper range, dropping a first
    // end already taken; during the upper range it ends the answer.
    if (step_ <= LowerLast) {
        given_.lower.reset();
        step_ = UpperFirst;
        selected_ = Span().first;
        Show();
        return;
    }
    given_.upper.reset();
    Finish();
}

// Takes a finished answer in one call, scored like one built by keys and clicks.
void Quiz::Give(const Answer& given) {
    if (phase_ != Phase::Asking)
        return;
    given_ = given;
    Finish();
}

void Quiz::Finish() {
    const bool right = IsRight(*question_, given_);
    // Every finished question counts once, right or wrong, before its feedback is built; Scored
    // tells other parts that the score changed.
    f_.run.predictions->Count(question_->what, right);
    emit f_.run.Scored();
    told_ = predictions_->Feedback(*question_, given_);
    // A right answer shows "Richtig!" beside the score and lets the run go on at once; a wrong one
    // stays in Told with the reason until Enter or Weiter.
    if (right) {
        bar_.ShowScore(f_.run.predictions->Text(), told_);
        Release();
        return;
    }
    bar_.ShowScore(f_.run.predictions->Text(), {});
    phase_ = Phase::Told;
    Show();
}

void Quiz::GoOn() {
    if (phase_ == Phase::Told)
        Release();
}

void Quiz::Release() {
    phase_ = Phase::None;
    question_.reset();
    Show();
    // Halt is cleared first, so the pacer, woken next, finds the run free.
    f_.Halt = false;
    f_.pacer.Wake();
}

void Quiz::Follow() {
    Show();
}

// The bar and the marks stand with the present; the past shows the run as it was.
void Quiz::Show() {
    // While the past is reviewed the bar and the marks go away though the question still waits;
    // Follow calls Show to bring them back.
    if (!Waiting() || Reviewing(f_)) {
        bar_.Leave();
        marks_.Clear();
        return;
    }
    if (phase_ == Phase::Told)
        bar_.Ask(told_, {}, QuestionBar::Controls::Confirm);
    else if (bar_.isVisible() && bar_.question->text() == Prompt(question_->what))
        bar_.ShowChoice(ChoiceText());
    else
        bar_.Ask(Prompt(question_->what), ChoiceText(), ControlsFor(question_->what));
    marks_.Show(Marks());
}

std::vector<Mark> Quiz::Marks() const {
    // One mark per cell, all None at first; later calls overwrite earlier ones, so the selection
    // wins over Chosen and Chosen wins over Choosable.
    std::vector<Mark> marks(static_cast<std::size_t>(f_.NumberCount), Mark::None);
    auto mark = [&marks](int first, int last, Mark how) {
        // Clipped to the cells, so an empty span {0, -1} or a selection of -1 marks nothing.
        for (int i = std::max(first, 0); i <= last && i < static_cast<int>(marks.size()); ++i)
            marks[static_cast<std::size_t>(i)] = how;
    };
    if (phase_ == Phase::Told) {
        // After a wrong answer only the right cell or the right ranges are marked.
        const Answer& right = question_->expected;
        if (AsksForCell(question_->what))
            mark(right.place, right.place, Mark::Right);
        for (const Range& range : {right.lower, right.upper})
            if (question_->what == Decision::Ranges && range)
                mark(range->first, range->second, Mark::Right);
        return marks;
    }
    const auto [first, last] = Span();
    mark(first, last, Mark::Choosable);
    // While a range's second end is picked, its first end shows as chosen.
    if (step_ == LowerLast || step_ == UpperLast)
        mark(first_, first_, Mark::Chosen);
    // Once the upper range is picked, a non-empty lower range shows as chosen.
    if (step_ >= UpperFirst && given_.lower)
        mark(given_.lower->first, given_.lower->second, Mark::Chosen);
    mark(selected_, selected_, Mark::Selected);
    return marks;
}

// "Auswahl: Platz 5", and for the ranges what is chosen so far.
QString Quiz::ChoiceText() const {
    // Depth and swap questions have an empty span, so selected_ is -1 and no choice is shown.
    if (!question_ || selected_ < 0)
        return {};
    const QString at = u"Platz %1"_s.arg(selected_ + 1);
    switch (step_) {
    case LowerFirst:
        if (question_->what == Decision::Ranges)
            return u"1. Aufruf ab: %1"_s.arg(at);
        return u"Auswahl: %1"_s.arg(at);
    case LowerLast:
        // With first end 2 and the selection at 5, 0-based, this reads "1. Aufruf: Platz 3 bis 6".
        return u"1. Aufruf: %1"_s.arg(Places(first_, selected_));
    case UpperFirst:
        return u"1. Aufruf: %1, 2. Aufruf ab: %2"_s.arg(RangeText(given_.lower), at);
    default:
        break;
    }
    // UpperLast comes here: the lower range and the upper one so far.
    return u"1. Aufruf: %1, 2. Aufruf: %2"_s.arg(RangeText(given_.lower),
                                                 Places(first_, selected_));
}

bool Quiz::OnScreen() const {
    // An open popup such as a menu keeps its keys; the activity then takes none.
    return Waiting() && !Reviewing(f_) && !QApplication::activePopupWidget();
}

bool Quiz::Takes(int key) const {
    // J, N and L are taken for every question, so they never reach the menu while a question
    // waits; Say and Empty ignore them outside their own kinds.
    return IsPlaceKey(key) || key == Qt::Key_Backspace || key == Qt::Key_J || key == Qt::Key_N ||
           key == Qt::Key_L;
}

void Quiz::Press(QObject* watched, int key, const QString& text) {
    switch (key) {
    case Qt::Key_Left:
        return Move(-1);
    case Qt::Key_Right:
        return Move(1);
    case Qt::Key_Home:
        return MoveToEnd(false);
    case Qt::Key_End:
        return MoveToEnd(true);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Confirm();
    case Qt::Key_J:
        return Say(true);
    case Qt::Key_N:
        return Say(false);
    case Qt::Key_L:
        return Empty();
    default:
        break;
    }
    // Digits and Backspace write in the depth's box wherever the focus is.
    if (phase_ != Phase::Asking || question_->what != Decision::Depth || watched == bar_.depth)
        return;
    if (key == Qt::Key_Backspace)
        bar_.depth->backspace();
    else
        bar_.depth->insert(text);
}

bool Quiz::TypedBy(QObject* watched, int key) const {
    // Only digits and Backspace aimed at the depth box are left to it; eventFilter still keeps
    // them from the menu.
    return watched == bar_.depth &&
           (key == Qt::Key_Backspace || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

} // namespace practice
