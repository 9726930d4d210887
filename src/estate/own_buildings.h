#pragma once

#include <vector>

#include "backend/records/voxel_object.h"
#include "platform/storage/collator.h"

namespace vorn {

/// Sorts by name as a reader of the collator's language expects; buildings of one name keep no defined order.
void SortByName(std::vector<VornVoxelObjectData>& buildings, const Collator& order);

}  // namespace vorn
