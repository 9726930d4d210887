/*
 * Puts buildings up and takes them down while MapLoader's lists are in use. A raised building
 * comes from a pool keyed by its record id, gets its mesh and record, and enters the list of its
 * section; demolishing runs the same way back. RaiseBuilding needs the zone data to be loaded,
 * which IsInZone can confirm first.
 */
#include "multiplayer/standing_buildings.h"

#include "core/object_pooling_manager.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "voxel/optimized_data.h"

namespace vorn {

bool IsInZone(Vec3 position) {
  constexpr float kHighest = 100;
  const VornZoneData* zone = MapLoader::Inst()->ZoneData();
  if (!zone) return false;
  // The box spans heights from -100 to 100 and starts one tileRadius before the origin on x and z.
  const Vec3 corner = Vec3(-MapUtility::tileRadius, -kHighest, -MapUtility::tileRadius);
  const Vec3 size = MapUtility::GetTilePosition({zone->xZoneLength, zone->yZoneLength}) + kUp * 2.0f * kHighest;
  return Bounds{corner, corner + size}.Contains(position);
}

std::vector<Ref<VornVoxelObject>> StandingBuildings(std::string_view id) {
  std::vector<Ref<VornVoxelObject>> found;
  for (const auto& [section, buildings] : MapLoader::Inst()->sectionVoxelObjectList) {
    std::ranges::copy_if(buildings, std::back_inserter(found), [&](const VornVoxelObject* building) {
      return building && !building->IsInPool() && building->voxelObjectData->_id == id;
    });
  }
  return found;
}

Ref<VornVoxelObject> RaiseBuilding(const VornVoxelObjectData& record, ByteSpan mesh, Vec3 position) {
  // Parsed before the pool is asked, so bad bytes take no object out of it.
  if (!OptimizedVoxelData::Parse(mesh)) return nullptr;
  const Ref building =
      ObjectPoolingManager::Inst()->LoadObjectByString<VornVoxelObject>(record._id, VornVoxelObject::kTemplate);
  if (!building->Load(mesh)) {
    ObjectPoolingManager::Inst()->ReturnObjectByString(record._id, *building);
    return nullptr;
  }
  building->object.SetLocalPosition(position);
  // StandingBuildings reads the record of listed buildings, so it is set before the listing.
  building->SetVoxelObjectData(record);
  MapLoader& loader = *MapLoader::Inst();
  loader.sectionVoxelObjectList[MapUtility::GetSectionIndexByPosition(position, *loader.ZoneData())].push_back(
      building);
  return building;
}

void UnlistBuilding(const VornVoxelObject& building) {
  MapLoader& loader = *MapLoader::Inst();
  // The object is matched by address across all sections, while records go by id, so duplicates of
  // that id leave as well.
  for (auto& [section, buildings] : loader.sectionVoxelObjectList) std::erase(buildings, &building);
  for (VoxelListData& section : loader.allVoxelData.voxelDataList) {
    std::erase_if(section.voxelListData,
                  [&](const auto& record) { return record._id == building.voxelObjectData->_id; });
  }
}

void DemolishBuilding(VornVoxelObject& building) {
  UnlistBuilding(building);
  // The key has to be the record id, under which RaiseBuilding took the building out.
  ObjectPoolingManager::Inst()->ReturnObjectByString(building.voxelObjectData->_id, building);
}

}  // namespace vorn
