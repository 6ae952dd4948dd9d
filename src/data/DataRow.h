#pragma once

class frmVelmoraq;

// Shows Daten in the number cells, each on white. While entry is on, the edit boxes
// show the new numbers too, so what the user sees is what a run will sort.
void ShowRow(frmVelmoraq& f);

// The end of every data command: show the row, enable "&Sortieren", name the pointers.
void ShowFreshRow(frmVelmoraq& f);
