// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control/PivotMenu.h"
#include "control/RunControl.h"
#include "data/NumberCount.h"
#include "ui/Settings.h"
#include "view/Zoom.h"

#include <array>

// Every value the program remembers between starts, with its key in the settings file, its
// default and the values it may take.
namespace remembered {

inline const ui::Setting<int> Zoom{"Ansicht/Zoom", 100, ZoomPercents()};
inline const ui::Setting<bool> LineNumbers{"Ansicht/Zeilennummern", true};
inline const ui::Setting<bool> HighContrast{"Ansicht/HoherKontrast", false};
inline const ui::Setting<bool> CodeFont{"Ansicht/Festbreitenschrift", false};
inline const ui::Setting<bool> DimPastTexts{"Ablauf/AlteWerteAbblenden", true};
// The tempo by its pause of a marked row, "Normal" unless chosen.
inline const ui::Setting<int> Tempo{"Ablauf/Tempo", 800, TempoPauses()};
// The pivot rule by its place in the menu, "Mitte" unless chosen.
inline const ui::Setting<int> Pivot{"Ablauf/Pivot", 0, PivotMenuPlaces()};
// "Anzahl der Zahlen", fifteen unless chosen.
inline const ui::Setting<int> NumberCount{"Bearbeiten/AnzahlZahlen", MostNumbers, NumberCounts()};
// Where the window "Aufrufe" stood as a window of its own; no width: nowhere yet.
// "Vorhersagen", off unless chosen, and the kinds of question it asks, all unless narrowed; in
// the order of trace::Decision.
inline const ui::Setting<bool> Predictions{"Ueben/Vorhersagen", false};
inline const std::array<ui::Setting<bool>, 6> QuestionKinds{{{"Ueben/FrageTiefe", true},
                                                             {"Ueben/FragePivot", true},
                                                             {"Ueben/FrageUnten", true},
                                                             {"Ueben/FrageOben", true},
                                                             {"Ueben/FrageTausch", true},
                                                             {"Ueben/FrageBereiche", true}}};
// "Selbst sortieren" checks each step at once unless "Am Ende prüfen" was chosen.
inline const ui::Setting<bool> CheckAtEnd{"Ueben/AmEndePruefen", false};
inline const ui::Setting<int> CallsLeft{"Aufrufe/Links", 0};
inline const ui::Setting<int> CallsTop{"Aufrufe/Oben", 0};
inline const ui::Setting<int> CallsWidth{"Aufrufe/Breite", 0};
inline const ui::Setting<int> CallsHeight{"Aufrufe/Hoehe", 0};
// Where the window "Versuchsreihe" stood; no width: nowhere yet.
inline const ui::Setting<int> SeriesLeft{"Versuchsreihe/Links", 0};
inline const ui::Setting<int> SeriesTop{"Versuchsreihe/Oben", 0};
inline const ui::Setting<int> SeriesWidth{"Versuchsreihe/Breite", 0};
inline const ui::Setting<int> SeriesHeight{"Versuchsreihe/Hoehe", 0};

} // namespace remembered
