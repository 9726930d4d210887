/*
 * Decides whether downloaded data is fit to build from, so that later steps can index a zone's
 * sections and a section's blocks without checks of their own.
 */
#include "map/map_records.h"

#include "map/map_utility.h"
#include "map/tile_resource_utility.h"

namespace vorn {

bool VornSection::CanBeBuilt(const VornZoneData& zone) const {
  const size_t count = static_cast<size_t>(zone.xSectionLength) * zone.ySectionLength;
  const auto isSound = [](const VornBlockData& block) {
    return block.resourceKind < kTileKindCount && IsFinite(block.rotation);
  };
  // The sizes are tested first, because first(count) on a shorter span is undefined. Extra entries
  // are allowed and not looked at.
  return vornBlocksDataArr.size() >= count && vornBlockInfoArr.size() >= count &&
         std::ranges::all_of(std::span(vornBlocksDataArr).first(count), isSound);
}

std::optional<VornZone> VornZone::From(VornZoneData data) {
  constexpr int kMaxLength = 4096;
  constexpr int kMaxSections = 65'536;
  const int columns = data.GetXSectionCount();
  const int rows = data.GetYSectionCount();
  if (columns <= 0 || rows <= 0 || std::max(data.xZoneLength, data.yZoneLength) > kMaxLength) return {};
  // 256 x 256 sections just pass; 257 x 256 do not.
  if (columns * rows > kMaxSections) return {};
  return VornZone{std::move(data), std::vector<VornSection>(columns * rows)};
}

VornSection* VornZone::FindSection(Vec2i index) {
  return MapUtility::HasSection(index, data) ? &sectionArr.at(data.GetSectionIndex(index)) : nullptr;
}

}  // namespace vorn
