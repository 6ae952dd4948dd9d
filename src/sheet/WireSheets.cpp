// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/WireSheets.h"

#include "sheet/ProtocolMenu.h"
#include "sheet/WorksheetMenu.h"

using namespace Qt::Literals::StringLiterals;
using Row = MenuRow;
using F = frmVelmoraq;

MenuRows SheetMenuRows() {
    return {{.item = &F::menDatei,
             .name = u"menDatei"_s,
             .caption = u"&Datei"_s,
             .helpId = 10,
             .kind = Row::Submenu},
            {.item = &F::menDateiArbeitsblatt,
             .in = &F::menDatei,
             .name = u"menDateiArbeitsblatt"_s,
             .caption = u"&Arbeitsblatt …"_s,
             .keys = {QKeySequence::Print},
             .click = Handler(menDateiArbeitsblatt_Click)},
            {.item = &F::menDateiProtokollSpeichern,
             .in = &F::menDatei,
             .name = u"menDateiProtokollSpeichern"_s,
             .caption = u"&Protokoll speichern …"_s,
             .keys = {QKeySequence::Save},
             .click = Handler(menDateiProtokollSpeichern_Click)}};
}

void WireSheets(frmVelmoraq& f) {
    OfferProtocol(f);
}
