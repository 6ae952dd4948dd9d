// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/RowSize.h"
#include "listing/ProgramTextFile.h"
#include "trace/PivotRule.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

// The window's one record of program state; every subsystem reads and writes it by name.
struct ProgramState {
    // Full paths of the program-text files the language menu offers; 0 is Allgemein.PLO.
    QStringList SprachDateien;
    // Language names, the captions of the language menu; 0 is "Allgemein".
    QStringList SprachNamen;
    // Full path of the help file.
    QString HilfeDatei;
    // Back colour of cells outside the current range of a run (&H00BBGGRR).
    std::int32_t FarbeAusserhalb = 0;
    // The numbers being sorted, shown in lblElement(0..14); a run sorts the first
    // NumberCount of them, and the places beyond hold 0.
    std::array<std::int32_t, MostNumbers> Daten{};
    // "Anzahl der Zahlen": how many numbers the row holds, FewestNumbers to MostNumbers. The
    // cells beyond are hidden.
    std::int32_t NumberCount = MostNumbers;
    // Swap geometry in twips.
    std::int32_t ZeileOben = 0;
    std::int32_t HubOben = 0;
    std::int32_t SchrittHoch = 0;
    std::int32_t SchrittRunter = 0;
    std::int32_t SchrittRechts = 0;
    // Horizontal distance from an index label to its cell, in twips.
    std::int32_t NrAbstand = 0;
    // Row texts of the language file last chosen, rows 0..LetzteZeile.
    QStringList CodeZeilen;
    // Row 4 of the language file last chosen for the other pivot rules it gives.
    PivotRows PivotRowsOfLanguage;
    // The built-in listing ("Allgemein"), rows 0..30.
    QStringList ProgrammText;
    // Index of the last listing row.
    std::int32_t LetzteZeile = 0;
    // Swaps performed in the current run.
    std::int32_t TauschZahl = 0;
    // True while a run waits at a checked stop box for "&Weiter".
    bool Halt = false;
    // True while "Einzelschritt" is checked.
    bool EinzelModus = false;
    // The rule by which every call of a run chooses its pivot.
    trace::PivotRule Pivot = trace::PivotRule::Middle;
};

// The numbers of the row: the first NumberCount of Daten.
inline std::span<std::int32_t> RowNumbers(ProgramState& state) {
    return {state.Daten.data(), static_cast<std::size_t>(state.NumberCount)};
}
inline std::span<const std::int32_t> RowNumbers(const ProgramState& state) {
    return {state.Daten.data(), static_cast<std::size_t>(state.NumberCount)};
}
