#pragma once

#include <gmock/gmock.h>

#include "backend/server_manager.h"
#include "core/object_pooling_manager.h"
#include "map/map_files.h"
#include "map/map_loader.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "scenes/catalogue.h"
#include "scenes/city/city_scene.h"
#include "support/recording_listener.h"
#include "support/scene_test.h"
#include "voxel/voxel_object.h"

namespace vorn {

/// The city's map, sky and newspaper, with nothing of what lies above them. A listener plays the back end of the zone
/// "z": one row of sections of 2 x 2 tiles, each with one prop, and the spawn in the first.
class CityTest : public SceneTest {
 protected:
  static constexpr int kSections = 5, kBlocks = 4;

  CityTest() {
    listener.StandInForBackEnd();
    RegisterCatalogue();
    Templates::Register(VornStaticObject::GetResourcePath("post"), [](Object& root) { root.Add<VornStaticObject>(); });
    Scenes::Register(kCityScene, [] {
      Object::Create("ServerManager").Add<ServerManager>();
      Object::Create("Pools").Add<ObjectPoolingManager>();
      // Without a camera the viewer would step in, and stream sections of its own.
      Object::Create("Eye").Add<Camera>().object.tag = Camera::kMainTag;
      BuildCityMap();
      BuildCitySky();
      BuildCityNewspaper();
    });
    Reset();
  }

  /// A fresh scene, and a back end that has nothing wrong with it.
  void Reset() {
    Scenes::LoadNow(kCityScene);
    loader = MapLoader::Inst();
    Serve("/api/v2/zone/z", Zone());
    Serve("/api/v2/zone/z/start-position", VornZoneSpawnPosition{.x = 2.5f, .y = 1, .z = 2.5f});
    for (int x = 0; x < kSections; ++x) ServeSection(x);
  }

  static VornZoneData Zone() { return {"z", "test", "시험", 2 * kSections, 2, 2, 2}; }
  static std::string RecordPath(int x) { return fmt::format("/api/v2/section?zoneId=z&xIndex={}&yIndex=0", x); }
  static std::string SectionPath(int x, std::string_view file) {
    return fmt::format("/api/v2/section/s{}/{}", x, file);
  }
  static Vec3 Inside(int section) { return {10 * section + 2, 0, 2}; }
  static std::string BlockFile(int count, uint8_t kind = 0) {
    return std::string(
        AsText(VornBlocksFile::SerializeData(std::vector<VornBlockData>(count, {{}, Euler(0, 90, 0), kind}))));
  }
  static VornVoxelObjectData Building(std::string id, std::string owner = "somebody") {
    return {id, std::move(owner), "House " + id, {2.5f, 0, 2.5f}, Quat(), Vec3(1)};
  }

  void Serve(std::string path, const auto& record) { listener.Answer(std::move(path), {.body = DumpJson(record)}); }
  void ServeBuildings(int x, const std::vector<VornVoxelObjectData>& list) {
    Serve(SectionPath(x, "voxel-object-data"), list);
  }
  void ServeSection(int x) {
    Serve(RecordPath(x),
          VornSectionData{fmt::format("s{}", x), x, 0, "z", listener.Address() + SectionPath(x, "blocks"),
                          listener.Address() + SectionPath(x, "statics")});
    listener.Answer(SectionPath(x, "blocks"), {.body = BlockFile(kBlocks)});
    const VornStaticData props[] = {{.resourcePath = "unknown"}, {{1, 0, 2}, {}, Vec3(2), "post"}};
    listener.Answer(SectionPath(x, "statics"), {.body = std::string(AsText(VornStaticFile::SerializeData(props)))});
    Serve(SectionPath(x, "block-informations"), std::vector<VornBlockInfo>(kBlocks, {.rentableBlock = true}));
    ServeBuildings(x, {});
  }

  void Load() {
    loader->LoadMap("z");
    ASSERT_TRUE(StepUntil([&] { return Logged("Complete to LoadSectionAllVoxelData"); }));
    Settle();
  }
  static void Settle() {
    ASSERT_TRUE(StepUntil([] { return ServerManager::Inst()->PendingRequests() == 0; }));
  }

  RecordingListener listener;
  Ref<MapLoader> loader;
};

}  // namespace vorn
