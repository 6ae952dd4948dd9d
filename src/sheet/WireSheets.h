#pragma once

class frmVelmoraq;

// The worksheet and protocol items of "&Datei".
void WireSheets(frmVelmoraq& f);
