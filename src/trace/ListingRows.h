// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/Engine.h"
#include "trace/Text.h"
#include "ui/Pacer.h"

#include <cstdint>

namespace trace {

// Writers of the value and message columns of one listing row.
void Meldung(Engine& e, int z, const Text& t);
// The value writers ignore the empty text: a cell is blanked with " ".
void Wert1(Engine& e, int z, const Text& t);
void Wert2(Engine& e, int z, const Text& t);
// Blanks the value and message columns of rows first..last.
void LoescheZeilen(Engine& e, int first, int last);
// The same on a stage that no run is changing.
void BlankRows(Stage& stage, int first, int last);

// Highlights row z, writes Erg1 and Erg2 into its value columns (an empty text keeps the
// column), waits while a stop on the row holds the run, pauses, and makes the row plain again.
// A run that is not shown marks nothing.
Task Markiere(Engine& e, int z, const Text& Erg1, const Text& Erg2);

// Lets the host ask about what the listing decides next; the run waits while the host holds
// it. A run that is not shown asks nothing.
Task Decide(Engine& e, Decision what);

// Lets the host take the branch `choice` in place of the run; the run waits while the host
// holds it, then goes on with `choice.taken`. A run that is not shown asks too, and never waits.
Task Choose(Engine& e, Choice& choice);

// The prefix, the 1-based position, " : " and the value at that position.
Text ZeigerWert(Engine& e, const Text& prefix, std::int32_t p);
// Centres `erstes` horizontally over `zweites`, with whole-twip halves of both widths.
void Mittig(LabelView& erstes, const LabelView& zweites);

// The waits of a run between markings; each first lets the views show the stage.
ui::Pacer::Wait Sleep(Engine& e, int ms);
ui::Pacer::Wait Pump(Engine& e);
// One frame of an animation is in place.
ui::Pacer::Wait NextFrame(Engine& e);
} // namespace trace
