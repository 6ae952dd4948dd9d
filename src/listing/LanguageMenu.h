#pragma once

class frmVelmoraq;

// The user chose item `Index` of the "&Programmtext" menu: its language's texts replace
// the code texts of the listing, row 4 for the pivot rule of the runs; item 0 brings back the
// built-in listing.
void menProgrammTextSprache_Click(frmVelmoraq& f, int Index);

// Sets the handler of the language menu's items and lets the menu scroll when it holds more
// items than the screen shows.
void WireListing(frmVelmoraq& f);
