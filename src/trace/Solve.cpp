// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/Solve.h"

#include "trace/Engine.h"
#include "trace/RunState.h"

namespace trace {

namespace {

Solution SolveWith(std::vector<std::int32_t> numbers, PivotRule rule, std::uint32_t seed,
                   CallTree::Keep keep, Host& host) {
    RunState run;
    run.stage.Daten = std::move(numbers);
    run.stage.calls = CallTree(keep);
    Engine engine(run, nullptr, host, rule, seed);
    // A run that is not shown never waits, so it ends before Launch returns.
    bool ended = false;
    Launch(SortAll(engine), [&ended] { ended = true; });
    Q_ASSERT(ended);
    return {std::move(run.stage.calls), std::move(run.stage.Daten), run.stage.TauschZahl};
}

} // namespace

Solution Solve(std::vector<std::int32_t> numbers, PivotRule rule, std::uint32_t seed,
               CallTree::Keep keep) {
    UnattendedHost host;
    return SolveWith(std::move(numbers), rule, seed, keep, host);
}

Solution Solve(std::vector<std::int32_t> numbers, PivotRule rule, std::uint32_t seed, Host& host) {
    return SolveWith(std::move(numbers), rule, seed, CallTree::Keep::Calls, host);
}

} // namespace trace
