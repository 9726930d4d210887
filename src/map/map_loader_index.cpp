// The part of MapLoader that knows the buildings of the whole zone.
#include "backend/server_manager.h"
#include "map/map_loader.h"
#include "platform/log/log.h"

namespace vorn {

// Each section gets an empty entry first, so replies can land by index in whatever order they
// come. Every section takes two requests: its record, then the building list under that record's
// id.
void MapLoader::LoadSectionAllVoxelData() {
  if (!vornZone) return;
  allVoxelData.voxelDataList.assign(vornZone->sectionArr.size(), {});
  // Shared by all copies of the callback. It reaches zero only when every section's list has come,
  // so a missing or refused record leaves the closing message unlogged.
  const auto missing = std::make_shared<size_t>(vornZone->sectionArr.size());
  const auto takeList = [this, missing](Vec2i section, const std::vector<VornVoxelObjectData>& list) {
    allVoxelData.voxelDataList.at(vornZone->data.GetSectionIndex(section)).voxelListData = list;
    if (--*missing == 0) Log::Info("Complete to LoadSectionAllVoxelData");
  };
  const auto takeRecord = [this, takeList](Vec2i section, const std::optional<VornSectionData>& record) {
    // The record must name the section that was asked for, or its id would bring another section's
    // buildings into this entry.
    if (!record || Vec2i(record->xIndex, record->yIndex) != section) return;
    vornZone->FindSection(section)->data = *record;
    Start(ServerManager::Inst()->DownloadVoxelDataInSectionRoutine(record->_id, {*this, takeList, section}));
  };
  for (int x = 0; x < xSectionCount; ++x) {
    for (int y = 0; y < ySectionCount; ++y) {
      ServerManager::Inst()->DownloadSectionData(vornZone->data._id, x, y, {*this, takeRecord, Vec2i(x, y)});
    }
  }
}

std::vector<VornVoxelObjectData> MapLoader::AllVoxelfromCurrentZone() const {
  Log::Info("{}", allVoxelData.voxelDataList.size());
  const std::string& userId = ServerManager::Inst()->loginedUserInfo.id;
  std::vector<VornVoxelObjectData> own;
  for (const VoxelListData& section : allVoxelData.voxelDataList) {
    for (const VornVoxelObjectData& record : section.voxelListData) {
      if (record.ownerId != userId) continue;
      Log::Info("{}", record.name);
      own.push_back(record);
    }
  }
  return own;
}

Vec2i MapLoader::GetSectionbyVoxeldata(std::string_view voxelId) const {
  for (int index = 0; index < std::ssize(allVoxelData.voxelDataList); ++index) {
    if (std::ranges::count(allVoxelData.voxelDataList[index].voxelListData, voxelId, &VornVoxelObjectData::_id) > 0) {
      // Undoes the row-by-row index: with 4 sections along x, list 6 is section (2, 1).
      return {index % xSectionCount, index / xSectionCount};
    }
  }
  return {};
}

}  // namespace vorn
