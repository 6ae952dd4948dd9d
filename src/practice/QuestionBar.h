// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class SteeringBand;

namespace practice {

// The question of "Vorhersagen" in the steering band: a page that takes the steering row's
// place while a question waits, with the question or the explanation, the learner's choice so
// far and the buttons its kind needs; the score stands at the band's right end.
class QuestionBar : public QWidget {
    Q_OBJECT

public:
    explicit QuestionBar(SteeringBand& band);

    // What the learner answers with: cells alone, yes or no, a number, or cells and "leer".
    enum class Controls { Cells, YesNo, Number, Ranges, Confirm };
    // Shows the page with `text`, and `choice` beside it ("Auswahl: Platz 5").
    void Ask(const QString& text, const QString& choice, Controls controls);
    void ShowChoice(const QString& choice);
    // Shows the steering row again.
    void Leave();
    // The score, and after a right answer "Richtig!" before it; nothing hides them.
    void ShowScore(const QString& score, const QString& verdict);
    void HideScore();

    QLabel* const question;
    QLabel* const choice;
    QPushButton* const yes;
    QPushButton* const no;
    QLineEdit* const depth;
    QPushButton* const answer;
    QPushButton* const empty;
    QPushButton* const goOn;
    QLabel* const verdict;
    QLabel* const score;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitZoom();

    SteeringBand& band_;
};

// Shows `text` in the label and tells a screen reader, also when it is the same text again.
void Tell(QLabel& label, const QString& text);

} // namespace practice
