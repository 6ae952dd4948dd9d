#pragma once

class frmVelmoraq;

// Connects the data commands and manual entry to their controls.
void WireData(frmVelmoraq& f);
