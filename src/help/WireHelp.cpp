#include "help/WireHelp.h"

#include "app/frmVelmoraq.h"
#include "help/ControlHelp.h"
#include "help/HelpMenu.h"
#include "help/HelpViewer.h"

void WireHelp(frmVelmoraq& f) {
    f.menHilfeWhatThis.Click = [&f](int) { menHilfeWhatThis_Click(f); };
    f.menHilfeHilfe.Click = [&f](int) { menHilfeHilfe_Click(f); };
    f.menHilfeInhalt.Click = [&f](int) { menHilfeInhalt_Click(f); };
    f.menHilfeThemenWarum.Click = [&f](int) { menHilfeThemenWarum_Click(f); };
    f.menHilfeThemenAlgorithmus.Click = [&f](int) { menHilfeThemenAlgorithmus_Click(f); };
    f.menHilfeThemenStruktogramm.Click = [&f](int) { menHilfeThemenStruktogramm_Click(f); };
    f.menHilfeThemenVBCode.Click = [&f](int) { menHilfeThemenVBCode_Click(f); };
    f.menHilfeProgVelmoraq.Click = [&f](int) { menHilfeProgVelmoraq_Click(f); };
    f.menHilfeProgSprachen.Click = [&f](int) { menHilfeProgSprachen_Click(f); };
    f.menHilfeProgAllgemein.Click = [&f](int) { menHilfeProgAllgemein_Click(f); };
    f.menHilfeProgVerbesserung.Click = [&f](int) { menHilfeProgVerbesserung_Click(f); };
    f.menHilfeAutor.Click = [&f](int) { menHilfeAutor_Click(f); };

    auto* viewer = new HelpViewer(&f);
    f.cdlHelp.Viewer = [viewer](const ui::HelpDialog& request) { viewer->Show(request); };
    WireControlHelp(f);
}
