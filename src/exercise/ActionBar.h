// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Choice.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QPushButton;
class SteeringBand;

namespace exercise {

// A step the learner can take with a button or its key.
struct ActionKey {
    trace::Branch branch;
    std::int32_t outcome;
    int key;
    const char* name;
    const char* caption;
};

// The steps of the pointers, the exchange and the end of a pass, each with its key: the
// pointers move the way their arrow points, Enter keeps a pointer where it stands.
inline constexpr std::array<ActionKey, 8> ActionKeys{{
    {trace::Branch::Unten, 1, Qt::Key_Right, "cmdUntenWeiter", "unten weiter (→)"},
    {trace::Branch::Unten, 0, Qt::Key_Return, "cmdUntenBleibt", "unten bleibt (Eingabe)"},
    {trace::Branch::Oben, 1, Qt::Key_Left, "cmdObenWeiter", "oben weiter (←)"},
    {trace::Branch::Oben, 0, Qt::Key_Return, "cmdObenBleibt", "oben bleibt (Eingabe)"},
    {trace::Branch::Swap, 1, Qt::Key_T, "cmdTauschen", "Tauschen (T)"},
    {trace::Branch::Swap, 0, Qt::Key_N, "cmdNichtTauschen", "Nicht tauschen (N)"},
    {trace::Branch::PassEnd, 1, Qt::Key_W, "cmdWeiterAufteilen", "Weiter aufteilen (W)"},
    {trace::Branch::PassEnd, 0, Qt::Key_F, "cmdAufteilenFertig", "Aufteilen fertig (F)"},
}};

// "Selbst sortieren" in the steering band: a page that takes the steering row's place during
// the exercise, with what is asked or why a step was refused, the buttons of the waiting
// branch, "Prüfen", "Lösung zeigen" and, after the end, "Neue Zahlen". The score and the seed
// of "Zufällig" stand at the band's right end.
class ActionBar : public QWidget {
    Q_OBJECT

public:
    explicit ActionBar(SteeringBand& band);

    // What the bar offers beside its text.
    struct Offer {
        // The branch whose buttons are shown; none between two steps and after the end.
        std::optional<trace::Branch> branch;
        bool check = false;
        bool solution = false;
        bool newNumbers = false;
    };
    // Shows the page with the buttons of `offer`.
    void Show(const Offer& offer);
    // Shows `text` and tells a screen reader, also when it is the same text again; `tip` is
    // the question it answers, on the text's tooltip and in its description.
    void Say(const QString& text, const QString& tip);
    // Shows the steering row again.
    void Leave();
    void ShowScore(const QString& score, const QString& seed);
    void HideScore();

    QLabel* const text;
    QPushButton* const take;
    std::array<QPushButton*, ActionKeys.size()> actions;
    QPushButton* const check;
    QPushButton* const solution;
    QPushButton* const newNumbers;
    QLabel* const score;
    QLabel* const seed;

private:
    SteeringBand& band_;
};

} // namespace exercise
