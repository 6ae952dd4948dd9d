#include "trace/CallTree.h"

#include <algorithm>
#include <cassert>

namespace trace {

void CallTree::Enter(std::int32_t min, std::int32_t max) {
    const int depth = current_ < 0 ? 1 : nodes_[current_].depth + 1;
    Call call;
    call.min = min;
    call.max = max;
    call.depth = depth;
    call.parent = current_;
    nodes_.push_back(call);
    current_ = static_cast<int>(nodes_.size()) - 1;
    counts_.calls += 1;
    counts_.depth = depth;
    counts_.deepest = std::max(counts_.deepest, depth);
}

void CallTree::ChoosePivot(std::int32_t value) {
    assert(current_ >= 0);
    nodes_[current_].pivot = value;
}

void CallTree::BeginPass() {
    assert(current_ >= 0);
    nodes_[current_].passes += 1;
}

void CallTree::Compare() {
    counts_.comparisons += 1;
}

void CallTree::Swap() {
    counts_.swaps += 1;
}

void CallTree::Partitioned(const std::array<std::int32_t, 15>& daten) {
    assert(current_ >= 0);
    nodes_[current_].afterPartition = daten;
}

void CallTree::Leave() {
    assert(current_ >= 0);
    nodes_[current_].finished = true;
    current_ = nodes_[current_].parent;
    counts_.depth = current_ < 0 ? 0 : nodes_[current_].depth;
}

} // namespace trace
