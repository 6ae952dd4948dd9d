#include "help/AppHelpFile.h"

#include "app/frmVelmoraq.h"
#include "common/PfadDatei.h"
#include "ui/App.h"

void UseHelpFileOfAppFolder(frmVelmoraq& f) {
    f.HilfeDatei = PfadDatei(f.AppPath, QStringLiteral("Velmoraq.HLP"));
    ui::App::HelpFile = f.HilfeDatei;
}
