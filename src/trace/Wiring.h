#pragma once

class frmVelmoraq;

// Connects the listing's stop boxes, "&Weiter", "Einzelschritt" and "&Sortieren" to their
// handlers.
void WireTrace(frmVelmoraq& f);
