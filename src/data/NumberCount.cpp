// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/NumberCount.h"

#include "app/RememberedSettings.h"
#include "app/StageView.h"
#include "app/frmVelmoraq.h"
#include "data/Presets.h"
#include "trace/ListingRows.h"

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

// Digits 0 to 9 choose ten of the eleven counts; fifteen, the whole row, takes a letter.
const QString CountCaptions[] = {u"&5"_s,  u"&6"_s,  u"&7"_s,  u"&8"_s,  u"&9"_s,        u"1&0"_s,
                                 u"&11"_s, u"1&2"_s, u"1&3"_s, u"1&4"_s, u"15 (&alle)"_s};

// The check mark on the count in force; the count cannot change during a run.
void ShowCountChoice(frmVelmoraq& f) {
    // Item i stands for FewestNumbers + i numbers, so NumberCount 7 checks item 2 alone.
    for (int i = 0; i <= f.menBearbeitenAnzahlZahlen.UBound(); ++i)
        f.menBearbeitenAnzahlZahlen[i].SetChecked(FewestNumbers + i == f.NumberCount);
}

// A place beyond the row shows neither a cell nor an edit box nor its index.
void ShowPlaces(frmVelmoraq& f) {
    // Whether a place shows a cell or an edit box follows the manual-entry switch, so a count
    // change while entry is on keeps edit boxes.
    const bool entryOn = f.chkFreigabe.Value() == 1;
    // The loop covers all MostNumbers places, not just the count, so places dropped by a smaller
    // count are hidden.
    for (int i = 0; i < MostNumbers; ++i) {
        const bool inRow = i < f.NumberCount;
        f.lblElement[i].SetVisible(inRow && !entryOn);
        f.txtElement[i].SetVisible(inRow && entryOn);
        f.lblNr[i].SetVisible(inRow);
    }
}

} // namespace

// Index 3 gives 8 numbers. During a run, or when the count is unchanged, the row stays untouched,
// but the marks are still redrawn, so a click leaves the mark on the count in force.
void menBearbeitenAnzahlZahlen_Click(frmVelmoraq& f, int Index) {
    const int count = FewestNumbers + Index;
    if (!f.run.Running && count != f.NumberCount)
        LoadRowOfCount(f, count);
    ShowCountChoice(f);
}

// The submenu row comes first, then one check item per caption, all bound to the same item array
// and handler. The captions run 5 to 15 in order, matching the count FewestNumbers + Index the
// handler derives.
MenuRows NumberCountMenuRows() {
    MenuRows rows = {{.item = &frmVelmoraq::menBearbeitenAnzahl,
                      .in = &frmVelmoraq::menBearbeiten,
                      .name = u"menBearbeitenAnzahl"_s,
                      .caption = u"&Anzahl der Zahlen"_s,
                      .kind = MenuRow::Submenu,
                      .separatorBefore = true}};
    for (const QString& caption : CountCaptions)
        rows.push_back({.item = &frmVelmoraq::menBearbeitenAnzahlZahlen,
                        .in = &frmVelmoraq::menBearbeitenAnzahl,
                        .caption = caption,
                        .click = menBearbeitenAnzahlZahlen_Click,
                        .kind = MenuRow::Check});
    return rows;
}

// With 5 and 15 this gives eleven counts, 5 through 15, one per caption.
std::vector<int> NumberCounts() {
    std::vector<int> counts(MostNumbers - FewestNumbers + 1);
    std::iota(counts.begin(), counts.end(), FewestNumbers);
    return counts;
}

// The remembered count is taken as stored, without the clamp ApplyNumberCount applies. Daten and
// the markers are left as they are.
void RestoreNumberCount(frmVelmoraq& f) {
    f.NumberCount = remembered::NumberCount.Load();
    ShowPlaces(f);
    ShowCountChoice(f);
}

void ApplyNumberCount(frmVelmoraq& f, int count) {
    // A count outside the range is pulled in: 3 becomes 5 and 20 becomes 15. Only a count that
    // differs from the current one is saved.
    count = std::clamp(count, FewestNumbers, MostNumbers);
    if (count != f.NumberCount)
        remembered::NumberCount.Save(count);
    f.NumberCount = count;
    // Every place from NumberCount to the end is zeroed, so with 7 numbers places 7 to 14 hold 0.
    std::fill(f.Daten.begin() + f.NumberCount, f.Daten.end(), 0);
    ShowPlaces(f);
    ShowCountChoice(f);
    PlaceMarkers(f);
}

void PlaceMarkers(frmVelmoraq& f) {
    // The pivot marker goes under the cell at (n − 1) / 2: index 3 for both 7 and 8 numbers.
    const int last = f.NumberCount - 1;
    f.lblMerk.SetLeft(f.lblElement[last / 2].Left());
    trace::Stage stage = StageOfWindow(f);
    // The stage's pointers are centred on its first and last cell, and only their left edges are
    // copied onto lblZeiger.
    trace::Mittig(stage.pointers[0], stage.cells.front());
    trace::Mittig(stage.pointers[1], stage.cells.back());
    f.lblZeiger[0].SetLeft(stage.pointers[0].left);
    f.lblZeiger[1].SetLeft(stage.pointers[1].left);
}
