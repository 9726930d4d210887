// The part of MapLoader that downloads, builds and takes down one section.
#include "backend/server_manager.h"
#include "core/extensions.h"
#include "core/object_pooling_manager.h"
#include "map/map_files.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "map/tile_resource_utility.h"
#include "platform/scene/templates.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

/// Building work is counted in placed objects. Reading a building's mesh and pictures fills a frame.
constexpr int kWorkPerFrame = 64;
// A mesh needs the whole budget of a frame. 0 + 64 passes, but 1 + 64 does not, so it waits for a
// frame in which nothing has been placed yet and leaves no room after it.
constexpr int kPlacingWork = 1, kMeshWork = kWorkPerFrame;

void Put(Object& placed, Vec3 position, Quat rotation) {
  placed.SetPosition(position);
  placed.SetRotation(rotation);
}

/// Empties a section's entry of a list, and hands each object that is left of it to `giveBack`.
template <class T>
void TakeDown(MapLoader::ByIndex<std::vector<Ref<T>>>& list, Vec2i section, auto giveBack) {
  // The entry leaves the map before its objects are handed back, so a second call for the section
  // finds nothing and returns.
  const auto entry = list.extract(section);
  if (!entry) return;
  for (const Ref<T>& pooled : entry.mapped()) {
    if (pooled) giveBack(*ObjectPoolingManager::Inst(), *pooled);
  }
}

}  // namespace

Routine MapLoader::DownloadSectionFilesCoroutine(Vec2i section, VornSectionData record, Callback<bool> answer) {
  // A second call for a section in flight waits here, then either finds it built or tries again
  // itself. Keep the stretch from here to the insert free of co_await, or two waiting calls could
  // both go on.
  co_await Until([&] { return !sectionsInFlight.contains(section); });
  if (downloadedSectionList.contains(section)) co_return answer(false);
  VornSection* const content = vornZone ? vornZone->FindSection(section) : nullptr;
  if (!content || Vec2i(record.xIndex, record.yIndex) != section) {
    RefuseSection(section, "index");
    co_return answer(false);
  }

  // The section is then reset as a whole, so that nothing left from a failed try can pass
  // CanBeBuilt.
  sectionsInFlight.insert(section);
  *content = {.data = std::move(record)};
  co_await DownloadFileDataCoroutine(content);
  co_await DownloadBlockInfoCoroutine(content);
  // Must come before CreateSectionBlocks, which indexes both arrays and the tile kinds without
  // checks of its own. Missing props or buildings do not fail a section; missing ground or block
  // information does.
  const bool isSound = content->CanBeBuilt(vornZone->data);
  if (isSound) {
    co_await DownloadVoxelDataCoroutine(content);
    co_await CreateSectionBlocks(section);
    co_await CreateSectionStaticObjects(section);
    CreateSectionVoxelObjects(section);
    // The ground and props stand by now, but the meshes of buildings may still be on their way, as
    // CreateSectionVoxelObjects only starts their download.
    downloadedSectionList.insert(section);
  } else {
    RefuseSection(section, "ground");
  }
  sectionsInFlight.erase(section);
  answer(isSound);
}

// The callbacks write through `section`, which points into the zone's sectionArr, so that array
// must not be resized while a download runs. A file that does not arrive leaves its list empty.
Routine MapLoader::DownloadFileDataCoroutine(VornSection* section) {
  const auto takeBlocks = [section](const std::optional<Bytes>& file) {
    if (file) section->vornBlocksDataArr = VornBlocksFile::DerializeData(*file);
  };
  const auto takeProps = [section](const std::optional<Bytes>& file) {
    if (file) section->vornStaticDataList = VornStaticFile::DerializeData(*file);
  };
  co_await ServerManager::Inst()->DownloadBlockDataFileInSectionRoutine(section->data.blocks, {*this, takeBlocks});
  co_await ServerManager::Inst()->DownloadStaticDataFileInSectionRoutine(section->data.statics, {*this, takeProps});
}

Routine MapLoader::DownloadBlockInfoCoroutine(VornSection* section) {
  const auto take = [section](const std::optional<VornBlockInfoArray>& reply) {
    if (reply) section->vornBlockInfoArr = reply->vornBlockInfoArr;
  };
  co_await ServerManager::Inst()->DownloadBlocksInfoInSectionRoutine(section->data._id, {*this, take});
}

Routine MapLoader::DownloadVoxelDataCoroutine(VornSection* section) {
  const auto take = [section](const std::vector<VornVoxelObjectData>& list) { section->vornVoxelDataList = list; };
  co_await ServerManager::Inst()->DownloadVoxelDataInSectionRoutine(section->data._id, {*this, take});
}

Wait MapLoader::RoomFor(int work) {
  return Until([this, work] {
    // Until the map is loaded there is no limit, and nothing is counted.
    if (!IsMapLoaded()) return true;
    // Stores the current frame and compares the one before it, so the first request in a new frame
    // resets the count.
    if (std::exchange(workFrame, Time::FrameCount()) != Time::FrameCount()) workDone = 0;
    if (workDone + work > kWorkPerFrame) return false;
    // The condition books the work itself when it says yes. With 64 objects placed in a frame, the
    // 65th is refused and asks again later.
    workDone += work;
    return true;
  });
}

Routine MapLoader::CreateSectionBlocks(Vec2i section) {
  const VornZoneData& zone = vornZone->data;
  VornSection& content = *vornZone->FindSection(section);
  const Vec3 origin = MapUtility::GetSectionOffsetPosition(section, zone);
  const Ref<Object> holder = Object::Create("Block-" + content.data._id);
  for (int i = 0; i < zone.xSectionLength * zone.ySectionLength; ++i) {
    co_await RoomFor(kPlacingWork);
    // A reference, not a copy: the tile keeps a pointer to this record and to its block
    // information. Neither vector may be resized or replaced while the tile is in use.
    VornBlockData& block = content.vornBlocksDataArr[i];
    const Ref<VornTile> tile = ObjectPoolingManager::Inst()->LoadObjectByByte<VornTile>(
        block.resourceKind, TileResourceUtility::tileKind[block.resourceKind]);
    // Blocks run row by row along x. With 10 to a row, block 23 is (3, 2), and its tile lies 15
    // units along x and 10 along z from the first.
    const Vec2i place{i % zone.xSectionLength, i / zone.xSectionLength};
    tile->object.SetParent(holder, Keep::LocalPose);
    Put(tile->object, origin + MapUtility::GetTilePosition(place), block.rotation);
    tile->SetVornBlockData(block);
    tile->SetVornBlockInfo(content.vornBlockInfoArr[i]);
    // Looked up anew for each tile, because DestroySectionBlocks may take the entry out during a
    // wait, and a kept reference would then dangle.
    sectionTileObjectList[section].push_back(tile);
  }
}

Routine MapLoader::CreateSectionStaticObjects(Vec2i section) {
  const VornSection& content = *vornZone->FindSection(section);
  const Vec3 center = MapUtility::GetSectionCenterPositionBySectionIndex(section, vornZone->data);
  const Ref<Object> holder = Object::Create("Static-" + content.data._id);
  // Gives the section an entry even if it has no props.
  sectionStaticObjectList.try_emplace(section);
  for (const VornStaticData& record : content.vornStaticDataList) {
    const std::string path = VornStaticObject::GetResourcePath(record.resourcePath);
    // A prop of no known kind costs no frame time, so that a file full of them cannot hold the section up.
    if (!Templates::Find(path)) continue;
    co_await RoomFor(kPlacingWork);
    const Ref<VornStaticObject> prop =
        ObjectPoolingManager::Inst()->LoadObjectByString<VornStaticObject>(record.resourcePath, path);
    if (!prop) continue;
    prop->object.SetParent(holder, Keep::LocalPose);
    // Props count from the section's centre, while tiles count from the centre of its first tile.
    Put(prop->object, center + record.position, record.rotation);
    prop->object.SetLocalScale(record.scale);
    // The record also holds the key under which DestroySectionStaticObjects returns the prop, so
    // it must be the key used to load it.
    prop->SetStaticData(record);
    sectionStaticObjectList[section].push_back(prop);
  }
}

void MapLoader::CreateSectionVoxelObjects(Vec2i section) {
  const Vec3 center = MapUtility::GetSectionCenterPositionBySectionIndex(section, vornZone->data);
  // This reference may be kept through the loop because the method never suspends.
  std::vector<Ref<VornVoxelObject>>& placed = sectionVoxelObjectList[section];
  for (const VornVoxelObjectData& record : vornZone->FindSection(section)->vornVoxelDataList) {
    // Other code may have placed the building already. An entry that is back in its pool does not
    // count as standing, and an id that is listed twice is placed once.
    const auto isStanding = [&](const Ref<VornVoxelObject>& other) {
      return other && !other->IsInPool() && other->voxelObjectData->_id == record._id;
    };
    if (std::ranges::any_of(placed, isStanding)) continue;

    const Ref<VornVoxelObject> building =
        ObjectPoolingManager::Inst()->LoadObjectByString<VornVoxelObject>(record._id, VornVoxelObject::kTemplate);
    Put(building->object, center + Extensions::XYZToVector3(record.position),
        Extensions::XYZWToQuaternion(record.rotation));
    building->object.SetLocalScale(Extensions::XYZToVector3(record.scale));
    placed.push_back(building);
    // An object that already carries this id keeps its record, and no new download is started. It
    // has still been given the new pose and scale.
    if (building->voxelObjectData->_id == record._id) continue;

    building->SetVoxelObjectData(record);
    const auto load = [this, building](const Bytes& mesh) { Start(LoadBuilding(building, mesh)); };
    ServerManager::Inst()->DownloadOptimizedVoxelData(record.OptimizedDataUrl(), {*this, load});
  }
}

// Both arguments are taken by value, since the routine goes on after the callback that started it
// has returned. The building is tested after the wait because it may be gone by then.
Routine MapLoader::LoadBuilding(Ref<VornVoxelObject> building, Bytes mesh) {
  co_await RoomFor(kMeshWork);
  if (building) building->Load(mesh);
}

void MapLoader::DestroySectionBlocks(Vec2i section) {
  // The kind that picks the pool is read from the section's own record, so tiles must be taken
  // down before that record goes away.
  TakeDown(sectionTileObjectList, section, [](ObjectPoolingManager& pools, VornTile& tile) {
    pools.ReturnObjectByByte(tile.GetTileResourceKind(), tile);
  });
  TakeDown(sectionMinimapTileObjectList, section,
           [](ObjectPoolingManager& pools, MinimapTile& tile) { pools.ReturnObjectByByte(tile.resourceKind, tile); });
}

void MapLoader::DestroySectionStaticObjects(Vec2i section) {
  TakeDown(sectionStaticObjectList, section, [](ObjectPoolingManager& pools, VornStaticObject& prop) {
    pools.ReturnObjectByString(prop.GetStaticDataResourcePath(), prop);
  });
}

void MapLoader::DestroySectionVoxelObjects(Vec2i section) {
  TakeDown(sectionVoxelObjectList, section, [](ObjectPoolingManager& pools, VornVoxelObject& building) {
    pools.ReturnObjectByString(building.voxelObjectData->_id, building);
  });
}

}  // namespace vorn
