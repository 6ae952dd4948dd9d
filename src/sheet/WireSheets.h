#pragma once

class frmVelmoraq;

// The worksheet and protocol items of "&Datei", and the recording of the protocol.
void WireSheets(frmVelmoraq& f);
