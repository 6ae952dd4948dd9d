#include "sheet/WireSheets.h"

#include "app/frmVelmoraq.h"
#include "sheet/ProtocolMenu.h"
#include "sheet/WorksheetMenu.h"

void WireSheets(frmVelmoraq& f) {
    f.menDateiArbeitsblatt.Click = [&f](int) { menDateiArbeitsblatt_Click(f); };
    f.menDateiProtokollSpeichern.Click = [&f](int) { menDateiProtokollSpeichern_Click(f); };
    OfferProtocol(f);
}
