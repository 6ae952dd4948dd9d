// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/SeriesCommandLine.h"

#include "experiment/Cost.h"
#include "experiment/WorstCase.h"
#include "sheet/OptionValues.h"
#include "sheet/SeriesTable.h"
#include "sheet/WriteFile.h"

#include <QIODevice>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace sheet {

namespace {

constexpr int DefaultSize = 15;
constexpr int DefaultRows = 1000;

// "a, b und c".
QString Enumeration(const QStringList& words) {
    if (words.size() < 2)
        return words.join(QString());
    return words.mid(0, words.size() - 1).join(u", "_s) + u" und "_s + words.constLast();
}

// The items of a comma-separated list, each read by `read`; a bad, empty or repeated item
// makes `error` say so, with `rule` describing what the list takes.
template <class Item>
std::optional<std::vector<Item>>
ReadList(const QString& text, const QString& option, const QString& rule,
         const std::function<std::optional<Item>(const QString&)>& read, QString& error) {
    if (text.trimmed().isEmpty()) {
        error = u"Nach %1 fehlt der Wert."_s.arg(Quoted(option));
        return std::nullopt;
    }
    std::vector<Item> items;
    for (const QString& raw : text.split(u',')) {
        const QString item = raw.trimmed();
        const auto value = read(item);
        if (!value) {
            error = item.isEmpty()
                        ? u"In der Liste nach %1 fehlt ein Eintrag: %2."_s.arg(option, Quoted(text))
                        : rule + u", nicht %1."_s.arg(Quoted(item));
            return std::nullopt;
        }
        if (std::find(items.begin(), items.end(), *value) != items.end()) {
            error = u"%1 steht mehrfach in der Liste nach %2."_s.arg(Quoted(item), option);
            return std::nullopt;
        }
        items.push_back(*value);
    }
    return items;
}

std::optional<std::vector<trace::PivotRule>> ReadRules(const std::optional<QString>& text,
                                                       QString& error) {
    QStringList keys;
    std::vector<trace::PivotRule> every;
    for (const trace::PivotRuleNames& names : trace::PivotRules()) {
        keys.append(names.key);
        every.push_back(names.rule);
    }
    if (!text)
        return every;
    return ReadList<trace::PivotRule>(
        *text, u"--pivot"_s,
        u"Die Pivot-Regeln nach --pivot sind %1, durch Kommas getrennt"_s.arg(Enumeration(keys)),
        [](const QString& key) { return trace::PivotRuleOfKey(key); }, error);
}

std::optional<std::vector<experiment::RowKind>> ReadKinds(const std::optional<QString>& text,
                                                          QString& error) {
    if (!text)
        return std::vector{experiment::RowKind::Random};
    QStringList keys;
    for (const experiment::RowKindNames& names : experiment::RowKinds())
        keys.append(names.key);
    return ReadList<experiment::RowKind>(
        *text, u"--art"_s,
        u"Die Arten der Zeilen nach --art sind %1, durch Kommas getrennt"_s.arg(Enumeration(keys)),
        [](const QString& key) { return experiment::RowKindOfKey(key); }, error);
}

std::optional<std::vector<int>> ReadSizes(const std::optional<QString>& text, QString& error) {
    if (!text)
        return std::vector{DefaultSize};
    return ReadList<int>(
        *text, u"--n"_s,
        u"Die Größen nach --n sind ganze Zahlen von 1 bis %1, durch Kommas "
        u"getrennt"_s.arg(experiment::LargestSize),
        [](const QString& item) { return WholeNumberFromTo(item, 1, experiment::LargestSize); },
        error);
}

std::optional<int> ReadRows(const std::optional<QString>& text, QString& error) {
    if (!text)
        return DefaultRows;
    const auto rows = WholeNumberFromTo(text->trimmed(), 1, experiment::MostRowsPerSize);
    if (!rows)
        error = u"Die Zahl der Zeilen nach --zeilen ist eine ganze Zahl von 1 bis %1, nicht "
                u"%2."_s.arg(experiment::MostRowsPerSize)
                    .arg(Quoted(text->trimmed()));
    return rows;
}

// The worst row is searched for the rules that draw no pivot, among rows of the main window.
QString WorstError(const experiment::SeriesPlan& plan) {
    const auto& kinds = plan.kinds;
    if (std::find(kinds.begin(), kinds.end(), experiment::RowKind::Worst) == kinds.end())
        return {};
    const QString worst = Quoted(experiment::NamesOf(experiment::RowKind::Worst).key);
    const auto& rules = plan.rules;
    if (std::find(rules.begin(), rules.end(), trace::PivotRule::Random) != rules.end())
        return u"Die Art %1 gibt es nur für die Pivot-Regeln mitte, erstes, letztes und median3, "
               u"nicht für %2 (ohne --pivot gelten alle Regeln)."_s.arg(
                   worst, Quoted(trace::NamesOf(trace::PivotRule::Random).key));
    for (const int n : plan.sizes)
        if (n < experiment::SmallestWorstSize || n > experiment::LargestWorstSize)
            return u"Die Art %1 gibt es für n von %2 bis %3, nicht %4."_s.arg(worst)
                .arg(experiment::SmallestWorstSize)
                .arg(experiment::LargestWorstSize)
                .arg(n);
    return {};
}

// A line whose every call splits off one number runs for hours at the largest sizes.
QString QuadraticError(const experiment::SeriesPlan& plan) {
    const int largest = *std::max_element(plan.sizes.begin(), plan.sizes.end());
    if (largest <= experiment::LargestQuadraticSize)
        return {};
    for (const trace::PivotRule rule : plan.rules)
        for (const experiment::RowKind kind : plan.kinds)
            if (experiment::IsQuadratic(rule, kind))
                return u"Die Pivot-Regel %1 braucht auf Zeilen der Art %2 quadratisch viele "
                       u"Vergleiche; dafür ist n höchstens %3, nicht %4."_s
                           .arg(Quoted(trace::NamesOf(rule).key),
                                Quoted(experiment::NamesOf(kind).key))
                           .arg(experiment::LargestQuadraticSize)
                           .arg(largest);
    return {};
}

} // namespace

std::optional<experiment::SeriesPlan> ReadSeriesPlan(const SeriesArguments& given, QString& error) {
    const auto rules = ReadRules(given.rules, error);
    if (!rules)
        return std::nullopt;
    const auto kinds = ReadKinds(given.kinds, error);
    if (!kinds)
        return std::nullopt;
    const auto sizes = ReadSizes(given.sizes, error);
    if (!sizes)
        return std::nullopt;
    const auto rows = ReadRows(given.rows, error);
    if (!rows)
        return std::nullopt;
    experiment::SeriesPlan plan{*rules, *kinds, *sizes, *rows, 0};
    error = WorstError(plan);
    if (error.isEmpty())
        error = QuadraticError(plan);
    if (!error.isEmpty())
        return std::nullopt;
    return plan;
}

QString WriteSeriesTable(const QString& path, const experiment::SeriesPlan& plan) {
    const QByteArray table = SeriesCsv(experiment::RunSeries(plan, QThreadPool::globalInstance()));
    return WriteRegularFile(path, [&table](QIODevice& device) { device.write(table); });
}

} // namespace sheet
