// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuiltInListing.h"

#include "listing/PivotRow.h"

// Returns 31 rows, indices 0 to 30, the same count the fuzzer asks ReadLanguageListing for; rows
// 0, 23 and 30 are empty, and every other row begins with a space.
QStringList BuiltInListing() {
    // Row 4 is the only row not written out here: CodeRowFour builds it for the middle rule, which
    // the fuzzer's promise also ties to row 4. Row 24 opens the swap procedure, and its marking is
    // what the trace benchmark takes as the start of a swap's frames.
    return {
        QString(),
        QStringLiteral(" Prozedur QuickSort(min : Ganzzahl, max : Ganzzahl)"),
        QStringLiteral(" lokal unten : Ganzzahl, oben : Ganzzahl, pivot : Datentyp"),
        QStringLiteral("     Wenn min < max dann   { Rekursion terminieren}"),
        CodeRowFour(trace::PivotRule::Middle),
        QStringLiteral("         unten := min"),
        QStringLiteral("         oben := max"),
        QStringLiteral("         Tue Solange unten <= oben"),
        QStringLiteral("             Tue Solange Data(unten) < pivot    { wer muss nach oben ?}"),
        QStringLiteral("                 unten := unten + 1"),
        QStringLiteral("             Ende Solange"),
        QStringLiteral("             Tue Solange Data(oben) > pivot    { wer muss nach unten ?}"),
        QStringLiteral("                 oben := oben - 1"),
        QStringLiteral("             Ende Solange"),
        QStringLiteral("             Wenn unten <= oben dann"),
        QStringLiteral("                 Wenn Data(unten) <> Data(oben) dann tausche Data(unten), "
                       "Data(oben)"),
        QStringLiteral("                 unten := unten + 1; oben := oben - 1"),
        QStringLiteral("             Ende Wenn"),
        QStringLiteral("         Ende Solange"),
        QStringLiteral("         QuickSort min, oben  { rekursiv untere Teilliste}"),
        QStringLiteral("         QuickSort unten, max  { rekursiv obere Teilliste}"),
        QStringLiteral("     Ende Wenn"),
        QStringLiteral(" Ende Prozedur"),
        QString(),
        QStringLiteral(" Prozedur Tausche (Refpar Erstes, Refpar Zweites) { Datentyp}"),
        QStringLiteral(" lokal Temp : Datentyp"),
        QStringLiteral("     Temp := Erstes"),
        QStringLiteral("     Erstes := Zweites"),
        QStringLiteral("     Zweites := Temp"),
        QStringLiteral(" Ende Prozedur"),
        QString(),
    };
}
