// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmVelmoraq;

// "&Datei" / "&Protokoll speichern …": saves every marking of the run so far as a CSV file or
// a web page, by the extension of the name chosen.
void menDateiProtokollSpeichern_Click(frmVelmoraq& f);

// The protocol is offered once the current run has made its first marking.
void OfferProtocol(frmVelmoraq& f);
