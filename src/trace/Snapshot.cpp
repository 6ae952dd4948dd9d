#include "trace/Snapshot.h"

#include <algorithm>

namespace trace {

bool Snapshot::LooksLike(const Snapshot& other) const {
    for (std::size_t z = 0; z < rows.size(); ++z) {
        const RowView& mine = rows[z];
        const RowView& theirs = other.rows[z];
        if (mine.back != theirs.back || mine.fore != theirs.fore ||
            !std::equal(mine.texts.begin() + 1, mine.texts.end(), theirs.texts.begin() + 1))
            return false;
    }
    return cells == other.cells && tiles == other.tiles && pointers == other.pointers &&
           pivot == other.pivot && stacking == other.stacking && test == other.test;
}

} // namespace trace
