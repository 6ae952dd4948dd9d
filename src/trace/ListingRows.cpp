// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/ListingRows.h"

#include "trace/PastTexts.h"
#include "trace/RunState.h"
#include "ui/Colour.h"
#include "ui/Twips.h"

using ui::Black;
using ui::Red;
using ui::White;
using ui::Yellow;

namespace trace {

namespace {

// Marks or unmarks the four columns of row z.
void ColourRow(Stage& stage, int z, std::int32_t back, std::int32_t fore) {
    RowView& row = stage.rows[static_cast<std::size_t>(z)];
    row.back.fill(back);
    row.fore.fill(fore);
    // Only a yellow marking records its row; any other colour sets 0, a row that RepaintPastTexts
    // never reaches, since it starts at row 1.
    stage.highlighted = back == Yellow ? z : 0;
}

void Write(Stage& stage, Column column, int z, QString text) {
    // The column's value 1 to 3 doubles as the row's column index; NoteWritten then makes the new
    // text current and black.
    stage.rows[static_cast<std::size_t>(z)].Text(static_cast<RowColumn>(column)) = std::move(text);
    NoteWritten(stage, column, z);
}

void WriteValue(Engine& e, Column column, int z, const Text& t) {
    if (!e.Shown())
        return;
    QString text = t.ToString();
    // An empty text leaves the column as it was; only " " blanks it.
    if (!text.isEmpty())
        Write(e.stage(), column, z, std::move(text));
}

// The marking itself, for a run that is shown.
Task Mark(Engine& e, int z, Text Erg1, Text Erg2) {
    ColourRow(e.stage(), z, Yellow, Red);
    Wert1(e, z, Erg1);
    Wert2(e, z, Erg2);
    // This sets the author of "now" to the current call and pass, so the greying follows the
    // latest marking.
    MarkPastTexts(e.stage(), e.run.dim);
    emit e.run.Marked(z);
    // A run finishing to the end ignores its stops.
    if (e.host.StopAt(z) && !e.pacer->Hurrying()) {
        e.host.Halt() = true;
        e.host.Held();
    }
    // Halt is read again after every wait, so the run goes on only once the host or user has
    // cleared it.
    while (e.host.Halt())
        co_await e.pacer->AtStop();
    co_await e.pacer->Pump();
    // Read after the wait, so "Einzelschritt" changed at a stop counts for this pause.
    if (e.host.SingleSteps() || z <= 23)
        co_await e.pacer->Sleep(800);
    ColourRow(e.stage(), z, White, Black);
}

// The host holds the run until the learner has answered.
Task WaitForAnswer(Engine& e) {
    // The views are told first, so the learner sees the stage the question is about.
    emit e.run.Changed();
    while (e.host.Halt())
        co_await e.pacer->AtStop();
}

// An outcome the run cannot go on with is never taken.
void KeepPossible(Choice& choice) {
    // For example an "Unten" test taken as 1 while unten == max would move unten past the range,
    // so the run's own outcome stands.
    if (!Possible(choice, choice.taken))
        choice.taken = choice.own;
}

Task AwaitChoice(Engine& e, Choice& choice) {
    co_await WaitForAnswer(e);
    KeepPossible(choice);
}

} // namespace

void Meldung(Engine& e, int z, const Text& t) {
    // Unlike the value writers, the message column takes even an empty text.
    if (e.Shown())
        Write(e.stage(), Column::Ebene, z, t.ToString());
}

void Wert1(Engine& e, int z, const Text& t) {
    WriteValue(e, Column::Erg1, z, t);
}

void Wert2(Engine& e, int z, const Text& t) {
    WriteValue(e, Column::Erg2, z, t);
}

void LoescheZeilen(Engine& e, int first, int last) {
    if (e.Shown())
        BlankRows(e.stage(), first, last);
}

void BlankRows(Stage& stage, int first, int last) {
    const QString blank = QStringLiteral(" ");
    for (int z = first; z <= last; ++z)
        for (auto column : {Column::Erg1, Column::Erg2, Column::Ebene})
            Write(stage, column, z, blank);
}

Task Markiere(Engine& e, int z, const Text& Erg1, const Text& Erg2) {
    if (!e.Shown())
        return {};
    // Mark takes its texts by value, so its coroutine frame keeps copies that outlive the
    // references given here.
    return Mark(e, z, Erg1, Erg2);
}

Task Decide(Engine& e, Decision what) {
    if (!e.Shown())
        return {};
    e.host.Deciding(what);
    // Only a host that set Halt in Deciding makes the run wait; otherwise an empty Task goes on at
    // once.
    if (!e.host.Halt())
        return {};
    return WaitForAnswer(e);
}

Task Choose(Engine& e, Choice& choice) {
    // The host always starts from the run's own outcome, whatever a former choice left in `taken`.
    choice.taken = choice.own;
    e.host.Choosing(choice);
    // A run without a pacer cannot wait, so a held run's choice is checked at once, as it stands.
    if (e.pacer != nullptr && e.host.Halt())
        return AwaitChoice(e, choice);
    KeepPossible(choice);
    return {};
}

Text ZeigerWert(Engine& e, const Text& prefix, std::int32_t p) {
    // For example p = 2 with Daten[2] = 7 and prefix "unten = " gives "unten = 3 : 7".
    return prefix + Decimal(p + 1) + u" : " + Decimal(e.stage().Daten[static_cast<std::size_t>(p)]);
}

void Mittig(LabelView& erstes, const LabelView& zweites) {
    // For example zweites at 100 with width 300 and erstes with width 100 puts erstes at 100 + 150
    // - 50 = 200.
    erstes.left = zweites.left + ui::Round(zweites.width) / 2 - ui::Round(erstes.width) / 2;
}

ui::Pacer::Wait Sleep(Engine& e, int ms) {
    // Changed goes out before each wait, so the views show the stage while the run pauses.
    emit e.run.Changed();
    return e.pacer->Sleep(ms);
}

ui::Pacer::Wait Pump(Engine& e) {
    emit e.run.Changed();
    return e.pacer->Pump();
}

ui::Pacer::Wait NextFrame(Engine& e) {
    emit e.run.Frame();
    return e.pacer->Frame();
}

} // namespace trace
