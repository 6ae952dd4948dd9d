#pragma once

class frmVelmoraq;

// Gives the menu "Ab&lauf" its keys and tempo choices, connects its items to their handlers
// and lets the run control follow the run and its pacer.
void WireControl(frmVelmoraq& f);
