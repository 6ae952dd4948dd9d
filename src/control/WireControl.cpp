// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/WireControl.h"

#include "control/PivotMenu.h"
#include "control/Review.h"
#include "control/RunControl.h"
#include "control/Steering.h"
#include "ui/MenuKeys.h"

#include <QPointer>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

// F1 in the menu opens the help topic on controlling a run. Presenter remotes send Page Down
// and Page Up for the next and the previous slide, and "B" or "." to blank the screen.
MenuRows RunMenuRows() {
    // The submenu row comes first, then the four run items in menu order. Pause answers to Space,
    // Pause, B and the period; the next step answers to Right and Page Down; the step back answers
    // to Left and Page Up.
    MenuRows rows = {{.item = &F::menAblauf,
                      .name = u"menAblauf"_s,
                      .caption = u"Ab&lauf"_s,
                      .helpId = 140,
                      .kind = Row::Submenu},
                     {.item = &F::menAblaufPause,
                      .in = &F::menAblauf,
                      .name = u"menAblaufPause"_s,
                      .caption = u"&Pause"_s,
                      .keys = {Qt::Key_Space, Qt::Key_Pause, Qt::Key_B, Qt::Key_Period},
                      .click = Handler(menAblaufPause_Click)},
                     {.item = &F::menAblaufSchritt,
                      .in = &F::menAblauf,
                      .name = u"menAblaufSchritt"_s,
                      .caption = u"&Nächster Schritt"_s,
                      .keys = {Qt::Key_Right, Qt::Key_PageDown},
                      .click = Handler(menAblaufSchritt_Click)},
                     {.item = &F::menAblaufZurueck,
                      .in = &F::menAblauf,
                      .name = u"menAblaufZurueck"_s,
                      .caption = u"Schritt &zurück"_s,
                      .keys = {Qt::Key_Left, Qt::Key_PageUp},
                      .click = Handler(menAblaufZurueck_Click)},
                     {.item = &F::menAblaufEnde,
                      .in = &F::menAblauf,
                      .name = u"menAblaufEnde"_s,
                      .caption = u"Bis zum &Ende"_s,
                      .keys = {Qt::CTRL | Qt::Key_End},
                      .click = Handler(menAblaufEnde_Click),
                      .separatorBefore = true}};
    // The pivot rows follow "Bis zum &Ende" and come before the tempo submenu.
    const MenuRows pivot = PivotMenuRows();
    rows.insert(rows.end(), pivot.begin(), pivot.end());
    // The tempo submenu opens the same help topic, 140, as "Ab&lauf".
    rows.push_back({.item = &F::menAblaufTempo,
                    .in = &F::menAblauf,
                    .name = u"menAblaufTempo"_s,
                    .caption = u"&Tempo"_s,
                    .helpId = 140,
                    .kind = Row::Submenu});
    // All five rows share the item menAblaufTempoStufe and differ only in their position, which
    // reaches the handler as Index. The keys run from Ctrl+1 to Ctrl+5: i = 0 gives Ctrl+1 for
    // "Sehr langsam", and i = 4 gives Ctrl+5 for "Sehr schnell".
    for (std::size_t i = 0; i < Tempos.size(); ++i)
        rows.push_back({.item = &F::menAblaufTempoStufe,
                        .in = &F::menAblaufTempo,
                        .caption = QString::fromUtf8(Tempos[i].caption),
                        .keys = {Qt::CTRL | Qt::Key(Qt::Key_1 + int(i))},
                        .click = menAblaufTempoStufe_Click});
    return rows;
}

void WireControl(frmVelmoraq& f) {
    // Each signal of the run is passed on to its follower in RunControl.
    QObject::connect(&f.run, &RunState::Started, &f, [&f] { RunStarted(f); });
    QObject::connect(&f.run, &RunState::Marked, &f, [&f](int z) { RunMarked(f, z); });
    QObject::connect(&f.run, &RunState::Finished, &f, [&f] { RunFinished(f); });
    // Each time the run is shown, the enabled states, the pause caption and the status are
    // refreshed.
    QObject::connect(&f.run, &RunState::Shown, &f, [&f] { ShowRunControls(f); });
    // A pacer that holds or releases changes what the run control offers.
    QObject::connect(&f.pacer, &ui::Pacer::Changed, &f, [&f] { RunHeldOrReleased(f); });

    // During a run Space pauses wherever the focus is; outside one it keeps its usual
    // meaning, since the items are disabled then.
    new ui::MenuKeys(
        f, {&f.menAblaufPause, &f.menAblaufSchritt, &f.menAblaufZurueck, &f.menAblaufEnde});
    // The pacer asks for the window's screen to time its frames. The QPointer turns null once the
    // window is destroyed, so a late request then gets nullptr.
    f.pacer.PaceFramesTo([window = QPointer<frmVelmoraq>(&f)]() -> const QScreen* {
        return window ? window->screen() : nullptr;
    });
    // The tempo and the pivot are restored before ShowRunControls, so the first showing already
    // checks the remembered choices.
    WireSteering(f);
    RestoreTempo(f);
    RestorePivot(f);
    ShowRunControls(f);
}
