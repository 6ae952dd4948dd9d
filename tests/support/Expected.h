// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/PivotRule.h"

#include <QList>
#include <QString>
#include <cstdint>

// What the tests expect the program to show, written out once and independently of the
// program's own constants, so a changed constant there fails here.

using Numbers = QList<int>;

// The presets "&Günstige Daten", "&Ungünstige Daten" and "&Schlechtester Fall".
inline const Numbers Favourable{1015, 1014, 1013, 1012, 1011, 1010, 1009, 1008,
                                1007, 1006, 1005, 1004, 1003, 1002, 1001};
inline const Numbers Unfavourable{1007, 1001, 1002, 1003, 1004, 1005, 1006, 1015,
                                  1008, 1009, 1010, 1011, 1012, 1013, 1014};
inline const Numbers WorstCase{1013, 1010, 1011, 1005, 1007, 1002, 1001, 1015,
                               1008, 1009, 1004, 1003, 1012, 1006, 1014};
// What each of them becomes, and the numbers at start-up.
inline const Numbers Ascending{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                               1009, 1010, 1011, 1012, 1013, 1014, 1015};

// Colours as the window stores them, 0x00BBGGRR: the marked row is red on yellow, a row at
// rest black on white, and the cells after a run take the finished colour.
inline constexpr std::int32_t Yellow = 0x0000FFFF;
inline constexpr std::int32_t Red = 0x000000FF;
inline constexpr std::int32_t White = 0x00FFFFFF;
inline constexpr std::int32_t Black = 0x00000000;
inline constexpr std::int32_t Finished = 0x0080C0FF;

// Listing row 4 for each pivot rule: in the built-in listing, and in a language file that
// does not give the rule (the built-in code, marked as not its own). A file always has its own
// row for the middle element.
struct RowFour {
    const char* tag;
    trace::PivotRule rule;
    QString builtIn;
    QString lacking;
};
inline const QList<RowFour> RowsFour{
    {"Mitte",
     trace::PivotRule::Middle,
     QStringLiteral("         pivot := Data((min + max) \\ 2) { das Mittelelement}"),
     {}},
    {"Erstes Element", trace::PivotRule::First,
     QStringLiteral("         pivot := Data(min) { das erste Element}"),
     QStringLiteral("         pivot := Data(min) { Allgemein: fehlt in der Sprachdatei}")},
    {"Letztes Element", trace::PivotRule::Last,
     QStringLiteral("         pivot := Data(max) { das letzte Element}"),
     QStringLiteral("         pivot := Data(max) { Allgemein: fehlt in der Sprachdatei}")},
    {"Median aus drei", trace::PivotRule::MedianOfThree,
     QStringLiteral("         pivot := Data(MedianAusDrei(min, max)) { Median aus drei}"),
     QStringLiteral(
         "         pivot := Data(MedianAusDrei(min, max)) { Allgemein: fehlt in der Sprachdatei}")},
    {"Zufällig", trace::PivotRule::Random,
     QStringLiteral("         pivot := Data(Zufallszahl(min, max)) { ein zufälliges Element}"),
     QStringLiteral("         pivot := Data(Zufallszahl(min, max)) { Allgemein: fehlt in der "
                    "Sprachdatei}")},
};
