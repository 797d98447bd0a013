/*
 * Derives a cell's top colour, tile total and near-merge rule from its snapshot, where the last
 * group is the top of the pile.
 */
#include "board/merging/merge_cell.h"

#include "board/locks/lock_kinds.h"

namespace plumerin {

// A last group without tiles gives -1 too, even when other groups lie beneath it.
int MergeCell::TopColorID() const {
    if (Groups.empty() || Groups.back().StackSize <= 0) return -1;
    return Groups.back().ColorID;
}

int MergeCell::TilesCount() const {
    int count = 0;
    for (const auto& group : Groups) count += group.StackSize;
    return count;
}

bool MergeCell::CanBeAffectedByNearMerge() const { return IsLocked && LockKind && IsHitByNearMerge(*LockKind); }

}  // namespace plumerin
