// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/CallTree.h"

#include <algorithm>
#include <cassert>

namespace trace {

void CallTree::Enter(std::int32_t min, std::int32_t max) {
    const int depth = counts_.depth + 1;
    counts_.calls += 1;
    counts_.depth = depth;
    counts_.deepest = std::max(counts_.deepest, depth);
    if (keep_ == Keep::CountsOnly)
        return;
    Call call;
    call.min = min;
    call.max = max;
    call.depth = depth;
    call.parent = current_;
    nodes_.push_back(call);
    current_ = static_cast<int>(nodes_.size()) - 1;
}

void CallTree::SetRule(PivotRule rule, std::uint32_t seed) {
    rule_ = rule;
    seed_ = seed;
}

void CallTree::ChoosePivot(std::int32_t place, std::int32_t value) {
    if (keep_ == Keep::CountsOnly)
        return;
    assert(current_ >= 0);
    nodes_[current_].pivot = value;
    nodes_[current_].pivotPlace = place;
}

void CallTree::BeginPass() {
    if (keep_ == Keep::CountsOnly)
        return;
    assert(current_ >= 0);
    nodes_[current_].passes += 1;
}

void CallTree::SearchesEnded(std::int32_t unten, std::int32_t oben) {
    if (keep_ == Keep::CountsOnly)
        return;
    assert(current_ >= 0);
    Call& call = nodes_[current_];
    if (call.passes == 1)
        call.firstPass = Call::Stops{unten, oben};
}

void CallTree::Compare() {
    counts_.comparisons += 1;
}

void CallTree::Swap() {
    counts_.swaps += 1;
    // An exchange on its own, outside any call, belongs to no pass.
    if (keep_ == Keep::CountsOnly || current_ < 0)
        return;
    Call& call = nodes_[current_];
    if (call.passes == 1 && call.firstPass)
        call.firstPass->swapped = true;
}

void CallTree::Partitioned(const std::vector<std::int32_t>& daten) {
    if (keep_ == Keep::CountsOnly)
        return;
    assert(current_ >= 0);
    nodes_[current_].afterPartition = QList<std::int32_t>(daten.begin(), daten.end());
}

std::vector<int> CallTree::Callees(int caller) const {
    std::vector<int> callees;
    for (int i = caller + 1; i < static_cast<int>(nodes_.size()); ++i)
        if (nodes_[static_cast<std::size_t>(i)].parent == caller)
            callees.push_back(i);
    return callees;
}

void CallTree::Leave() {
    counts_.depth -= 1;
    if (keep_ == Keep::CountsOnly)
        return;
    assert(current_ >= 0);
    nodes_[current_].finished = true;
    current_ = nodes_[current_].parent;
}

} // namespace trace
