// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace/Stage.h"

#include <algorithm>

namespace trace {

bool Stage::LooksLike(const Stage& other) const {
    return rows == other.rows && highlighted == other.highlighted && cells == other.cells &&
           tiles == other.tiles && pointers == other.pointers && pivot == other.pivot &&
           stacking == other.stacking && test == other.test;
}

void Stage::ZOrder(int label, int position) {
    const auto at = std::find(stacking.begin(), stacking.end(), label);
    if (at == stacking.end())
        return;
    stacking.erase(at);
    if (position == 0)
        stacking.push_back(label);
    else
        stacking.insert(stacking.begin(), label);
}

} // namespace trace
