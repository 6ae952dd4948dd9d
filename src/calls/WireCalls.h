#pragma once

#include "ui/Settings.h"

class frmVelmoraq;

// "Ab&lauf" → "&Aufrufe": opens the window "Aufrufe" or closes it.
void menAblaufAufrufe_Click(frmVelmoraq& f);
// "Ab&lauf" → "Alte Werte abblenden": switches the greying of past texts.
void menAblaufAbblenden_Click(frmVelmoraq& f);
// Switches the greying of the texts that another call or an earlier pass wrote, with its check
// mark; the colours follow at once.
void DimPastTexts(frmVelmoraq& f, bool on);

// Remembered between starts.
inline const ui::Setting<bool> DimSetting{"Ablauf/AlteWerteAbblenden", true};

void WireCalls(frmVelmoraq& f);
