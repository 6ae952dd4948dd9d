#pragma once

class frmVelmoraq;

// "E&xit" (also Esc), "&Beenden" and the close box end the program at once.
void cmdEnde_Click(frmVelmoraq& f);
void menDateiBeenden_Click(frmVelmoraq& f);
void Form_QueryUnload(frmVelmoraq& f, int& Cancel, int UnloadMode);
void WireShutdown(frmVelmoraq& f);
