/*
 * Orders building records in place by their name alone, leaving the comparison to the caller's
 * collator.
 */
#include "estate/own_buildings.h"

#include <algorithm>

namespace vorn {

void SortByName(std::vector<VornVoxelObjectData>& buildings, const Collator& order) {
  std::ranges::sort(buildings,
                    [&](const VornVoxelObjectData& a, const VornVoxelObjectData& b) { return order(a.name, b.name); });
}

}  // namespace vorn
