#include "app/Shutdown.h"

#include "app/frmVelmoraq.h"
#include "ui/App.h"

void cmdEnde_Click(frmVelmoraq&) {
    ui::App::End();
}

void menDateiBeenden_Click(frmVelmoraq&) {
    ui::App::End();
}

void Form_QueryUnload(frmVelmoraq&, int& Cancel, int) {
    Cancel = 0;
    ui::App::End();
}

void WireShutdown(frmVelmoraq& f) {
    f.cmdEnde.Click = [&f] { cmdEnde_Click(f); };
    f.menDateiBeenden.Click = [&f](int) { menDateiBeenden_Click(f); };
}
