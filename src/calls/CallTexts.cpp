// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calls/CallTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace calls {

namespace {

// Both ends are shifted to 1-based: a call with min 0 and max 6 reads "(1, 7)".
QString Range(const trace::Call& call) {
    return u"(%1, %2)"_s.arg(call.min + 1).arg(call.max + 1);
}

// The singular form is used only for exactly 1, so 0 takes the plural, as in "0 Tausche".
QString Counted(int n, const QString& one, const QString& many) {
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

// Being the current call outranks the finished flag; any other call that is not finished counts as
// waiting.
CallState StateOf(const trace::CallTree& tree, int index) {
    if (index == tree.Current())
        return CallState::Current;
    return tree.Nodes()[index].finished ? CallState::Finished : CallState::Waiting;
}

QString CallTitle(const trace::Call& call) {
    return u"QuickSort"_s + Range(call);
}

// Checks run in this order: an empty range (min > max), then a single element, then a chosen
// pivot; a range of two or more without a pivot yields an empty string, which CallName leaves out.
QString CallDetail(const trace::Call& call) {
    if (call.min > call.max)
        return u"leer"_s;
    if (call.min == call.max)
        return u"ein Element"_s;
    if (call.pivot)
        return u"Pivot "_s + QString::number(*call.pivot);
    return QString();
}

QString CallName(const trace::Call& call) {
    QString name = CallTitle(call) + u", Tiefe "_s + QString::number(call.depth);
    const QString detail = CallDetail(call);
    if (!detail.isEmpty())
        name += u", "_s + detail;
    return name;
}

QString StateText(CallState state) {
    switch (state) {
    case CallState::Current:
        return u"aktueller Aufruf"_s;
    case CallState::Finished:
        return u"beendet"_s;
    case CallState::Waiting:
        break;
    }
    return u"wartet auf seine Teilaufrufe"_s;
}

// Pairs go from fullest to barest, and the last one, the range over an empty line, is always
// present; a single element adds "ein"/"Element", and a chosen pivot adds the range over the bare
// pivot number.
std::vector<std::pair<QString, QString>> NodeLines(const trace::Call& call) {
    const QString detail = CallDetail(call);
    std::vector<std::pair<QString, QString>> lines{{CallTitle(call), detail},
                                                   {Range(call), detail}};
    if (call.min == call.max)
        lines.emplace_back(u"ein"_s, u"Element"_s);
    if (call.pivot)
        lines.emplace_back(Range(call), QString::number(*call.pivot));
    lines.emplace_back(Range(call), QString());
    return lines;
}

// The current depth and the deepest reached so far are both shown.
QStringList CounterTexts(const trace::RunCounts& counts) {
    return {u"Vergleiche: "_s + QString::number(counts.comparisons),
            u"Tausche: "_s + QString::number(counts.swaps),
            u"Aufrufe: "_s + QString::number(counts.calls),
            u"Tiefe: "_s + QString::number(counts.depth),
            u"größte Tiefe: "_s + QString::number(counts.deepest)};
}

// An empty rule description leaves the text unchanged; otherwise it follows an en dash.
QString WithRule(const QString& text, const trace::CallTree& calls) {
    const QString rule = trace::RuleDescription(calls.Rule(), calls.Seed());
    return rule.isEmpty() ? text : text + u" – "_s + rule;
}

// Summary reports the deepest depth reached, not the current one.
QString Summary(const trace::RunCounts& counts, int numbers) {
    return Counted(numbers, u"Zahl"_s, u"Zahlen"_s) + u": "_s +
           Counted(counts.comparisons, u"Vergleich"_s, u"Vergleiche"_s) + u", "_s +
           Counted(counts.swaps, u"Tausch"_s, u"Tausche"_s) + u", "_s +
           Counted(counts.calls, u"Aufruf"_s, u"Aufrufe"_s) + u", Tiefe "_s +
           QString::number(counts.deepest);
}

} // namespace calls
