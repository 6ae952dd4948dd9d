#pragma once

class frmVelmoraq;

// The "&?" menu, What's-This help and F1 on the controls, and the help window behind
// the help dialog cdlHelp.
void WireHelp(frmVelmoraq& f);
