#pragma once

class frmVelmoraq;

// "&Datei" / "&Protokoll speichern …": saves every marking of the run so far as a CSV file or
// a web page, by the extension of the name chosen.
void menDateiProtokollSpeichern_Click(frmVelmoraq& f);

// Keeps the protocol of the traced run: a new run starts a new one, each marking adds a line.
void RecordProtocol(frmVelmoraq& f);
