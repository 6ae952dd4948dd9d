// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trace/PivotRule.h"

#include <QList>
#include <cstdint>
#include <optional>
#include <vector>

namespace trace {

// One call QuickSort(min, max) of a run. Positions are 0-based, as in Daten.
struct Call {
    std::int32_t min = 0;
    std::int32_t max = 0;
    // Nesting depth; the first call has depth 1.
    int depth = 1;
    // Index of the caller in CallTree::Nodes(); -1 for the first call.
    int parent = -1;
    // The pivot's value, once chosen; an empty or one-cell range chooses none.
    std::optional<std::int32_t> pivot;
    // Where the pivot stood when it was chosen.
    std::int32_t pivotPlace = 0;
    // Daten when the partition loop has ended, before the call recurses; empty before. The
    // copies of a call tree in a run's timeline share it.
    QList<std::int32_t> afterPartition;
    // Passes of the partition loop begun so far.
    int passes = 0;
    // Where both searches of the first pass stopped, and whether the pass then exchanged the
    // values there; nothing before both searches have ended.
    struct Stops {
        std::int32_t unten = 0;
        std::int32_t oben = 0;
        bool swapped = false;
        bool operator==(const Stops&) const = default;
    };
    std::optional<Stops> firstPass;
    bool finished = false;
};

// What a run has cost so far.
struct RunCounts {
    // Tests of a search loop's condition: a number compared with the pivot.
    int comparisons = 0;
    int swaps = 0;
    int calls = 0;
    // Depth of the current call, 0 outside every call.
    int depth = 0;
    int deepest = 0;

    bool operator==(const RunCounts&) const = default;
};

// The calls of one run in the order they were made (a caller before its callees, the lower
// part before the upper part), and its counts. A plain value: a copy is a snapshot. A tree
// that keeps counts only (a run over many numbers) notes no calls, only what they cost.
class CallTree {
public:
    enum class Keep { Calls, CountsOnly };
    CallTree() = default;
    explicit CallTree(Keep keep) : keep_(keep) {}

    void Enter(std::int32_t min, std::int32_t max);
    void ChoosePivot(std::int32_t place, std::int32_t value);
    void BeginPass();
    void SearchesEnded(std::int32_t unten, std::int32_t oben);
    void Compare();
    void Swap();
    void Partitioned(const std::vector<std::int32_t>& daten);
    void Leave();

    // The rule by which the calls chose their pivots, and the seed of "Zufällig".
    void SetRule(PivotRule rule, std::uint32_t seed);
    PivotRule Rule() const { return rule_; }
    std::uint32_t Seed() const { return seed_; }

    const std::vector<Call>& Nodes() const { return nodes_; }
    // Index of the call now running, -1 before the first and after the last.
    int Current() const { return current_; }
    // The indexes of the calls that call `caller` made, in their order.
    std::vector<int> Callees(int caller) const;
    const RunCounts& Counts() const { return counts_; }

private:
    Keep keep_ = Keep::Calls;
    PivotRule rule_ = PivotRule::Middle;
    std::uint32_t seed_ = 0;
    std::vector<Call> nodes_;
    int current_ = -1;
    RunCounts counts_;
};

} // namespace trace
