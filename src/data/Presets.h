#pragma once

class frmVelmoraq;

// "&Günstige Daten": 1015 down to 1001.
void menBearbeitenGuenstigeDaten_Click(frmVelmoraq& f);
// "&Ungünstige Daten": 1001..1014 ascending with the largest value, 1015, in the middle,
// where a run takes its first pivot.
void menBearbeitenUnGuenstigeDaten_Click(frmVelmoraq& f);
