// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/WirePractice.h"

#include "app/RememberedSettings.h"
#include "control/SteeringBand.h"
#include "practice/CellMarks.h"
#include "practice/QuestionBar.h"
#include "practice/Quiz.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

namespace {

// The help topic on "Üben".
constexpr int HelpTopic = 160;

// The items of "&Fragen zu", in the order of the kinds; no two share a key.
const char* const KindCaptions[] = {"&Tiefe des Baums",  "&Pivot",
                                    "Halt von ‚&unten'", "Halt von ‚&oben'",
                                    "&Wird getauscht?",  "Be&reiche der Aufrufe"};

} // namespace

// Builds the "Üben" table: the submenu, the "Vorhersagen" check item, the "Fragen zu" submenu,
// then one check row per caption; the fixed rows come first so the kind rows can name "Fragen zu"
// as their parent.
MenuRows PracticeMenuRows() {
    MenuRows rows = {{.item = &F::menUeben,
                      .name = u"menUeben"_s,
                      .caption = u"&Üben"_s,
                      .helpId = HelpTopic,
                      .kind = Row::Submenu},
                     {.item = &F::menUebenVorhersagen,
                      .in = &F::menUeben,
                      .name = u"menUebenVorhersagen"_s,
                      .caption = u"&Vorhersagen"_s,
                      .click = Handler(menUebenVorhersagen_Click),
                      .kind = Row::Check},
                     {.item = &F::menUebenFragen,
                      .in = &F::menUeben,
                      .name = u"menUebenFragen"_s,
                      .caption = u"&Fragen zu"_s,
                      .helpId = HelpTopic,
                      .kind = Row::Submenu}};
    // All kind rows share the item menUebenFragenArt and follow the order of KindCaptions; the
    // Index that menUebenFragenArt_Click and WirePractice use also picks the entry in
    // remembered::QuestionKinds.
    for (const char* caption : KindCaptions)
        rows.push_back({.item = &F::menUebenFragenArt,
                        .in = &F::menUebenFragen,
                        .caption = QString::fromUtf8(caption),
                        .click = menUebenFragenArt_Click,
                        .kind = Row::Check});
    return rows;
}

// Toggles from the stored setting rather than the check mark: it reads the setting, inverts it,
// saves it, then sets the mark to match.
void menUebenVorhersagen_Click(frmVelmoraq& f) {
    const bool on = !remembered::Predictions.Load();
    remembered::Predictions.Save(on);
    f.menUebenVorhersagen.SetChecked(on);
}

// Unlike "Vorhersagen", this toggles from the item's current check mark, saves the new state, then
// sets the mark; Index must lie within remembered::QuestionKinds.
void menUebenFragenArt_Click(frmVelmoraq& f, int Index) {
    const ui::Setting<bool>& kind = remembered::QuestionKinds[static_cast<std::size_t>(Index)];
    const bool on = !f.menUebenFragenArt[Index].Checked();
    kind.Save(on);
    f.menUebenFragenArt[Index].SetChecked(on);
}

// Bar and marks are made first because Quiz keeps references to both. The marks sit on the parent
// widget of the first element label. Connecting RunState::Shown to Follow lets the question follow
// what the window shows. The check marks are then loaded from the stored settings.
void WirePractice(frmVelmoraq& f) {
    auto* bar = new practice::QuestionBar(*f.steering);
    auto* marks = new practice::CellMarks(*f.lblElement[0].widget()->parentWidget());
    f.quiz = new practice::Quiz(f, *bar, *marks);
    QObject::connect(&f.run, &RunState::Shown, f.quiz, &practice::Quiz::Follow);
    f.menUebenVorhersagen.SetChecked(remembered::Predictions.Load());
    // UBound is the last valid index, hence <=; item i takes its state from QuestionKinds[i].
    for (int i = 0; i <= f.menUebenFragenArt.UBound(); ++i)
        f.menUebenFragenArt[i].SetChecked(
            remembered::QuestionKinds[static_cast<std::size_t>(i)].Load());
}
