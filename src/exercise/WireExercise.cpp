// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/WireExercise.h"

#include "app/RememberedSettings.h"
#include "control/SortRun.h"
#include "exercise/ActionBar.h"
#include "exercise/SelfSort.h"
#include "practice/CellMarks.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

namespace {

// The help topic "Selbst sortieren".
constexpr int HelpTopic = 170;

// The two check items mirror one remembered flag, so exactly one of them is checked.
void ShowChecking(frmVelmoraq& f) {
    const bool atEnd = remembered::CheckAtEnd.Load();
    f.menUebenSofortPruefen.SetChecked(!atEnd);
    f.menUebenAmEndePruefen.SetChecked(atEnd);
}

} // namespace

MenuRows ExerciseMenuRows() {
    // All three items open the same help topic, and both checking modes are check items in
    // "&Üben".
    return {{.item = &F::menUebenSelbstSortieren,
             .in = &F::menUeben,
             .name = u"menUebenSelbstSortieren"_s,
             .caption = u"&Selbst sortieren"_s,
             .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
             .helpId = HelpTopic,
             .click = Handler(menUebenSelbstSortieren_Click)},
            {.item = &F::menUebenSofortPruefen,
             .in = &F::menUeben,
             .name = u"menUebenSofortPruefen"_s,
             .caption = u"S&ofort prüfen"_s,
             .helpId = HelpTopic,
             .click = Handler(menUebenSofortPruefen_Click),
             .kind = Row::Check},
            {.item = &F::menUebenAmEndePruefen,
             .in = &F::menUeben,
             .name = u"menUebenAmEndePruefen"_s,
             .caption = u"Am &Ende prüfen"_s,
             .helpId = HelpTopic,
             .click = Handler(menUebenAmEndePruefen_Click),
             .kind = Row::Check}};
}

void menUebenSelbstSortieren_Click(frmVelmoraq& f) {
    // Ignored during a run. The mode is read from the remembered flag and passed to Begin before
    // the sort is started.
    if (f.run.Running)
        return;
    f.selfSort->Begin(remembered::CheckAtEnd.Load() ? exercise::Checking::AtEnd
                                                    : exercise::Checking::AtOnce);
    cmdSort_Click(f);
}

void menUebenSofortPruefen_Click(frmVelmoraq& f) {
    // Saves the choice first, then redraws both check marks from the saved value.
    remembered::CheckAtEnd.Save(false);
    ShowChecking(f);
}

void menUebenAmEndePruefen_Click(frmVelmoraq& f) {
    remembered::CheckAtEnd.Save(true);
    ShowChecking(f);
}

void WireExercise(frmVelmoraq& f) {
    // The bar is placed in the steering area. The marks lie on the widget that holds the cells,
    // taken from the parent of the first cell.
    auto* bar = new exercise::ActionBar(*f.steering);
    auto* marks = new practice::CellMarks(*f.lblElement[0].widget()->parentWidget());
    marks->setObjectName(u"fraSelbstMarken"_s);
    f.selfSort = new exercise::SelfSort(f, *bar, *marks);
    ShowChecking(f);
    // No exercise starts while a run goes on.
    QObject::connect(&f.run, &RunState::Started, &f,
                     [&f] { f.menUebenSelbstSortieren.SetEnabled(false); });
    QObject::connect(&f.run, &RunState::Finished, &f,
                     [&f] { f.menUebenSelbstSortieren.SetEnabled(true); });
}
