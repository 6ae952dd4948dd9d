// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/WireHelp.h"

#include "help/ControlHelp.h"
#include "help/HelpMenu.h"
#include "help/HelpViewer.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

MenuRows HelpMenuRows() {
    return {{.item = &F::menHilfe, .name = u"menHilfe"_s, .caption = u"&?"_s, .kind = Row::Submenu},
            {.item = &F::menHilfeWhatThis,
             .in = &F::menHilfe,
             .name = u"menHilfeWhatThis"_s,
             .caption = u"&?"_s,
             .click = Handler(menHilfeWhatThis_Click)},
            {.item = &F::menHilfeHilfe,
             .in = &F::menHilfe,
             .name = u"menHilfeHilfe"_s,
             .caption = u"Über Hilfe / Dokumentation"_s,
             .click = Handler(menHilfeHilfe_Click)},
            {.item = &F::menHilfeInhalt,
             .in = &F::menHilfe,
             .name = u"menHilfeInhalt"_s,
             .caption = u"&Inhaltsverzeichnis"_s,
             .click = Handler(menHilfeInhalt_Click)},
            {.item = &F::menHilfeThemen,
             .in = &F::menHilfe,
             .name = u"menHilfeThemen"_s,
             .caption = u"&Themen"_s,
             .kind = Row::Submenu},
            {.item = &F::menHilfeThemenWarum,
             .in = &F::menHilfeThemen,
             .name = u"menHilfeThemenWarum"_s,
             .caption = u"&Warum Quicksort?"_s,
             .click = Handler(menHilfeThemenWarum_Click)},
            {.item = &F::menHilfeThemenAlgorithmus,
             .in = &F::menHilfeThemen,
             .name = u"menHilfeThemenAlgorithmus"_s,
             .caption = u"Der Quicksort-&Algorithmus"_s,
             .click = Handler(menHilfeThemenAlgorithmus_Click)},
            {.item = &F::menHilfeThemenStruktogramm,
             .in = &F::menHilfeThemen,
             .name = u"menHilfeThemenStruktogramm"_s,
             .caption = u"Das &Struktogramm"_s,
             .click = Handler(menHilfeThemenStruktogramm_Click)},
            {.item = &F::menHilfeThemenVBCode,
             .in = &F::menHilfeThemen,
             .name = u"menHilfeThemenVBCode"_s,
             .caption = u"Visual BASIC &Kodierung"_s,
             .click = Handler(menHilfeThemenVBCode_Click)},
            {.item = &F::menHilfeProg,
             .in = &F::menHilfe,
             .name = u"menHilfeProg"_s,
             .caption = u"Zum &Programm"_s,
             .kind = Row::Submenu},
            {.item = &F::menHilfeProgVelmoraq,
             .in = &F::menHilfeProg,
             .name = u"menHilfeProgVelmoraq"_s,
             .caption = u"&Velmoraq"_s,
             .click = Handler(menHilfeProgVelmoraq_Click)},
            {.item = &F::menHilfeProgSprachen,
             .in = &F::menHilfeProg,
             .name = u"menHilfeProgSprachen"_s,
             .caption = u"&Programmiersprachen"_s,
             .click = Handler(menHilfeProgSprachen_Click)},
            {.item = &F::menHilfeProgAllgemein,
             .in = &F::menHilfeProg,
             .name = u"menHilfeProgAllgemein"_s,
             .caption = u"Algorithmus &Allgemein"_s,
             .click = Handler(menHilfeProgAllgemein_Click)},
            {.item = &F::menHilfeProgVerbesserung,
             .in = &F::menHilfeProg,
             .name = u"menHilfeProgVerbesserung"_s,
             .caption = u"&Verbesserungsvorschlag"_s,
             .click = Handler(menHilfeProgVerbesserung_Click)},
            {.item = &F::menHilfeAutor,
             .in = &F::menHilfe,
             .name = u"menHilfeAutor"_s,
             .caption = u"&Autor"_s,
             .click = Handler(menHilfeAutor_Click)}};
}

void WireHelp(frmVelmoraq& f) {
    auto* viewer = new HelpViewer(&f);
    f.cdlHelp.Viewer = [viewer](const ui::HelpDialog& request) { viewer->Show(request); };
    WireControlHelp(f);
}
