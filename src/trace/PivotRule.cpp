// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/PivotRule.h"

#include <QRandomGenerator>

using namespace Qt::Literals::StringLiterals;

namespace trace {

const std::array<PivotRuleNames, 5>& PivotRules() {
    // The order must follow the enum's values, Middle 0 to Random 4, because NamesOf indexes this
    // table by them.
    static const std::array<PivotRuleNames, 5> rules{{
        {PivotRule::Middle, u"&Mitte"_s, u"Mitte"_s, u"Mitte"_s, u"mitte"_s},
        {PivotRule::First, u"&Erstes Element"_s, u"Erstes Element"_s, u"Erstes"_s, u"erstes"_s},
        {PivotRule::Last, u"&Letztes Element"_s, u"Letztes Element"_s, u"Letztes"_s, u"letztes"_s},
        {PivotRule::MedianOfThree, u"Me&dian aus drei"_s, u"Median aus drei"_s, u"Median aus 3"_s,
         u"median3"_s},
        {PivotRule::Random, u"&Zufällig"_s, u"Zufällig"_s, u"Zufall"_s, u"zufall"_s},
    }};
    return rules;
}

const PivotRuleNames& NamesOf(PivotRule rule) {
    return PivotRules()[static_cast<std::size_t>(rule)];
}

QString RuleDescription(PivotRule rule, std::uint32_t seed) {
    // Middle, the listing's own rule, is described by nothing at all.
    if (rule == PivotRule::Middle)
        return {};
    QString text = u"Pivot: "_s + NamesOf(rule).description;
    // Only Random needs its seed, so only Random shows it and the run can be repeated from it.
    if (rule == PivotRule::Random)
        text += u", Startwert "_s + QString::number(seed);
    return text;
}

std::uint32_t SeedFor(PivotRule rule) {
    // Each call for Random draws a new value from Qt's global generator; every other rule gets 0.
    return rule == PivotRule::Random ? QRandomGenerator::global()->generate() : 0;
}

std::optional<PivotRule> PivotRuleOfKey(const QString& key) {
    // Keys are compared as exact QString values, so a key in other letter case finds no rule.
    for (const PivotRuleNames& names : PivotRules())
        if (names.key == key)
            return names.rule;
    return std::nullopt;
}

} // namespace trace
