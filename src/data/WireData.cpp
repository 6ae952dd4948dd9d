// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/WireData.h"

#include "control/SortRun.h"
#include "data/ManualEntry.h"
#include "data/Presets.h"
#include "data/Shuffle.h"
#include "data/SortednessTest.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

// Each row names its parent in .in. The five new-data items nest under the "&NeueDaten" submenu,
// while "Gleiche Zahlen", "Sortieren" and "Freigabe" sit directly in "&Bearbeiten". The two
// submenu rows have no click handler, and only "Gleiche Zahlen" carries a shortcut, Ctrl+R.
MenuRows DataMenuRows() {
    return {{.item = &F::menBearbeiten,
             .name = u"menBearbeiten"_s,
             .caption = u"&Bearbeiten"_s,
             .kind = Row::Submenu},
            {.item = &F::menBearbeitenNeueDaten,
             .in = &F::menBearbeiten,
             .name = u"menBearbeitenNeueDaten"_s,
             .caption = u"&NeueDaten"_s,
             .kind = Row::Submenu},
            {.item = &F::menBearbeitenNeuErzeugen,
             .in = &F::menBearbeitenNeueDaten,
             .name = u"menBearbeitenNeuErzeugen"_s,
             .caption = u"&Neu erzeugen"_s,
             .click = Handler(menBearbeitenNeuErzeugen_Click)},
            {.item = &F::menBearbeitenGuenstigeDaten,
             .in = &F::menBearbeitenNeueDaten,
             .name = u"menBearbeitenGuenstigeDaten"_s,
             .caption = u"&Günstige Daten"_s,
             .click = Handler(menBearbeitenGuenstigeDaten_Click)},
            {.item = &F::menBearbeitenUnGuenstigeDaten,
             .in = &F::menBearbeitenNeueDaten,
             .name = u"menBearbeitenUnGuenstigeDaten"_s,
             .caption = u"&Ungünstige Daten"_s,
             .click = Handler(menBearbeitenUnGuenstigeDaten_Click)},
            {.item = &F::menBearbeitenSchlechtesterFall,
             .in = &F::menBearbeitenNeueDaten,
             .name = u"menBearbeitenSchlechtesterFall"_s,
             .caption = u"&Schlechtester Fall"_s,
             .click = Handler(menBearbeitenSchlechtesterFall_Click)},
            {.item = &F::menBearbeitenBeispiel,
             .in = &F::menBearbeitenNeueDaten,
             .name = u"menBearbeitenBeispiel"_s,
             .caption = u"&Beispiel aus der Hilfe"_s,
             .click = Handler(menBearbeitenBeispiel_Click)},
            {.item = &F::menBearbeitenGleicheZahlen,
             .in = &F::menBearbeiten,
             .name = u"menBearbeitenGleicheZahlen"_s,
             .caption = u"&Gleiche Zahlen noch einmal"_s,
             .keys = {Qt::CTRL | Qt::Key_R},
             .click = Handler(menBearbeitenGleicheZahlen_Click)},
            {.item = &F::menBearbeitenSortieren,
             .in = &F::menBearbeiten,
             .name = u"menBearbeitenSortieren"_s,
             .caption = u"&Sortieren"_s,
             .click = Handler(menBearbeitenSortieren_Click)},
            {.item = &F::menBearbeitenFreigeben,
             .in = &F::menBearbeiten,
             .name = u"menBearbeitenFreigeben"_s,
             .caption = u"&Eingabe Freigabe"_s,
             .click = Handler(menBearbeitenFreigeben_Click)}};
}

// Every lambda captures f by reference, so the form must outlive the handlers set on its own
// controls.
void WireData(frmVelmoraq& f) {
    f.cmdNeu.Click = [&f] { cmdNeu_Click(f); };
    f.cmdTest.Click = [&f] { cmdTest_Click(f); };

    // The int the checkbox passes is ignored, because chkFreigabe_Click reads the box's value
    // itself.
    f.chkFreigabe.Click = [&f](int) { chkFreigabe_Click(f); };
    // The three txtElement handlers are set once for the whole array and receive the index of the
    // box that raised the event. KeyAscii is passed by reference, so a zero written by
    // txtElement_KeyPress reaches the caller.
    f.txtElement.KeyPress = [&f](int i, int& keyAscii) { txtElement_KeyPress(f, i, keyAscii); };
    f.txtElement.GotFocus = [&f](int i) { txtElement_GotFocus(f, i); };
    f.txtElement.Change = [&f](int i) { txtElement_Change(f, i); };
    // There are no starting numbers to give back before the first run.
    f.menBearbeitenGleicheZahlen.SetEnabled(false);
}
