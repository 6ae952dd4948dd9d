// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/CallTree.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The texts of the window "Aufrufe". Positions are shown 1-based, as the listing shows them.
namespace calls {

enum class CallState { Waiting, Current, Finished };

CallState StateOf(const trace::CallTree& tree, int index);

// "QuickSort(1, 7)".
QString CallTitle(const trace::Call& call);
// What a call's range holds: "Pivot 1004" once chosen, "leer", "ein Element", or nothing yet.
QString CallDetail(const trace::Call& call);
// "QuickSort(1, 7), Tiefe 2, Pivot 1004": the name a screen reader reads.
QString CallName(const trace::Call& call);
// "aktueller Aufruf", "beendet" or "wartet auf seine Teilaufrufe".
QString StateText(CallState state);

// Two lines for a node, the fullest first; a node takes the first that fits its width.
std::vector<std::pair<QString, QString>> NodeLines(const trace::Call& call);

// "Vergleiche: 48" and the like, in the order the window shows them.
QStringList CounterTexts(const trace::RunCounts& counts);

// `text` with the pivot rule of the run appended, unless it is "Mitte".
QString WithRule(const QString& text, const trace::CallTree& calls);

// "15 Zahlen: 48 Vergleiche, 7 Tausche, 15 Aufrufe, Tiefe 4".
QString Summary(const trace::RunCounts& counts, int numbers);

} // namespace calls
