// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/Engine.h"

#include "trace/Display.h"
#include "trace/ListingRows.h"
#include "trace/QuickSort.h"
#include "trace/RunState.h"
#include "trace/Text.h"

namespace trace {

namespace {

void ShowResult(Engine& e) {
    Stage& stage = e.stage();
    // A run that is not shown keeps no texts or labels, so there is nothing to colour and no
    // pointer to move.
    if (!stage.Shown())
        return;
    // Cell i takes the number now at Daten[i] and the finished colour, so the sorted order is what
    // the cells show.
    for (std::size_t i = 0; i < stage.cells.size(); ++i) {
        stage.cells[i].caption = Decimal(stage.Daten[i]).ToString();
        stage.cells[i].back = Finished;
    }
    stage.pointers[0].caption = QStringLiteral(" Ok ");
    stage.pointers[1].caption = QStringLiteral(" Ok ");
    // Pointer 0 goes under the first cell and pointer 1 under the last; front() and back() need at
    // least one cell here.
    stage.pointers[0].left = stage.cells.front().left;
    stage.pointers[1].left = stage.cells.back().left;
}

} // namespace

Engine::Engine(RunState& run, ui::Pacer* pacer, Host& host, PivotRule rule, std::uint32_t seed)
    : run(run), pacer(pacer), host(host), rule(rule), seed(seed), random(seed) {
    // The call tree keeps the rule and seed, so each snapshot of it can say how its pivots were
    // chosen.
    run.stage.calls.SetRule(rule, seed);
}

Stage& Engine::stage() {
    return run.stage;
}

bool Engine::Shown() {
    return run.stage.Shown();
}

Task SortAll(Engine& e) {
    // With no numbers, last is -1 and the first call's range 0..-1 is empty, so it makes no pass.
    const auto last = static_cast<std::int32_t>(e.stage().Daten.size()) - 1;
    co_await Decide(e, Decision::Depth);
    // The first call has art 0, which gives the level text "Ebene 1", and both level counters
    // start at 1.
    co_await QuickSort(e, 0, last, 0, 1, 1);
    ShowResult(e);
}

} // namespace trace
