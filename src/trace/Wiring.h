#pragma once

class frmVelmoraq;

// Connects the listing's stop boxes, "&Weiter", "Einzelschritt" and "&Sortieren" to their
// handlers. Called from the window's constructor: the stop boxes loaded at start-up copy the
// handler of box 0.
void WireTrace(frmVelmoraq& f);
