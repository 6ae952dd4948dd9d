#pragma once

class frmVelmoraq;

// Connects the data commands and manual entry to their controls. Runs before start-up
// loads the edit boxes 1..14, which take item 0's handlers with them.
void WireData(frmVelmoraq& f);
