#pragma once

class frmVelmoraq;

// Wires the "&Ansicht" menu.
void WireView(frmVelmoraq& f);
// The view's part of start-up: names for assistive technology, the row numbers, and the
// view as the user left it.
void StartView(frmVelmoraq& f);
