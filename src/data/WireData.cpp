#include "data/WireData.h"

#include "app/frmVelmoraq.h"
#include "data/ManualEntry.h"
#include "data/Presets.h"
#include "data/Shuffle.h"
#include "data/SortednessTest.h"

void WireData(frmVelmoraq& f) {
    f.cmdNeu.Click = [&f] { cmdNeu_Click(f); };
    f.menBearbeitenNeuErzeugen.Click = [&f](int) { menBearbeitenNeuErzeugen_Click(f); };
    f.menBearbeitenGuenstigeDaten.Click = [&f](int) { menBearbeitenGuenstigeDaten_Click(f); };
    f.menBearbeitenUnGuenstigeDaten.Click = [&f](int) { menBearbeitenUnGuenstigeDaten_Click(f); };
    f.menBearbeitenSchlechtesterFall.Click = [&f](int) { menBearbeitenSchlechtesterFall_Click(f); };
    f.cmdTest.Click = [&f] { cmdTest_Click(f); };

    f.chkFreigabe.Click = [&f](int) { chkFreigabe_Click(f); };
    f.menBearbeitenFreigeben.Click = [&f](int) { menBearbeitenFreigeben_Click(f); };
    f.txtElement.KeyPress = [&f](int i, int& keyAscii) { txtElement_KeyPress(f, i, keyAscii); };
    f.txtElement.GotFocus = [&f](int i) { txtElement_GotFocus(f, i); };
    f.txtElement.Change = [&f](int i) { txtElement_Change(f, i); };
}
