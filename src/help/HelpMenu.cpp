// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/HelpMenu.h"

#include "app/frmVelmoraq.h"
#include "ui/ContextHelp.h"

void ThemenHilfe(frmVelmoraq& f, std::int32_t ID) {
    f.cdlHelp.HelpFile = f.HilfeDatei;
    f.cdlHelp.HelpCommand = ui::HelpDialog::HelpTopic;
    f.cdlHelp.HelpContext = ID;
    f.cdlHelp.ShowHelp();
}

// The help context stays as an earlier call left it; the contents need none.
void menHilfeInhalt_Click(frmVelmoraq& f) {
    f.cdlHelp.HelpFile = f.HilfeDatei;
    f.cdlHelp.HelpCommand = ui::HelpDialog::HelpContents;
    f.cdlHelp.ShowHelp();
}

// The next click on a control opens the topic of its help number.
void menHilfeWhatThis_Click(frmVelmoraq&) {
    ui::ContextHelp::EnterWhatsThisMode();
}

void menHilfeHilfe_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 55);
}
void menHilfeThemenWarum_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 1000);
}
void menHilfeThemenAlgorithmus_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 1010);
}
void menHilfeThemenStruktogramm_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 1020);
}
void menHilfeThemenVBCode_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 1030);
}
void menHilfeProgVelmoraq_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 2000);
}
void menHilfeProgSprachen_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 2010);
}
void menHilfeProgAllgemein_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 2020);
}
void menHilfeProgVerbesserung_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 2030);
}
void menHilfeAutor_Click(frmVelmoraq& f) {
    ThemenHilfe(f, 50);
}
