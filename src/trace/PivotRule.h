// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace trace {

// How a call of QuickSort chooses its pivot. Middle is the listing's own rule and the default.
enum class PivotRule { Middle, First, Last, MedianOfThree, Random };

// The names of a rule wherever the program shows or reads it.
struct PivotRuleNames {
    PivotRule rule;
    // The item of the submenu "P&ivot".
    QString menuCaption;
    // The rule where a run is described (call tree, table of runs, worksheet, protocol).
    QString description;
    // The word before the place in row 4's message: "Mitte bei 8".
    QString messageWord;
    // The value of the command line's --pivot, of the remembered setting and of the language
    // files' extra row-4 fields.
    QString key;
};

// Every rule, in the order of the menu.
const std::array<PivotRuleNames, 5>& PivotRules();
const PivotRuleNames& NamesOf(PivotRule rule);
// How a run with this rule is described beside its numbers: empty for "Mitte", the listing's
// own rule, else for example "Pivot: Erstes Element" or "Pivot: Zufällig, Startwert 7".
QString RuleDescription(PivotRule rule, std::uint32_t seed);
// A seed for a run by `rule`: a fresh one for "Zufällig", 0 for the rules that need none.
std::uint32_t SeedFor(PivotRule rule);
// The rule with this key; nothing for an unknown key.
std::optional<PivotRule> PivotRuleOfKey(const QString& key);

} // namespace trace
