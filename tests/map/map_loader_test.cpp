/*
 * Runs the map loader against a listener that plays the server. A first load stops time, builds
 * the sections around the spawn and then lets play begin; later position updates stream in what
 * enters the window. The tests set the server's answers before the load that asks for them, then
 * step frames until requests and building work are through. Signals are noted as labels in one
 * vector, which shows both what was raised and in which order.
 */
#include "city_test.h"
#include "core/cypher_generator.h"
#include "core/pool_cache.h"
#include "map/tile_resource_utility.h"
#include "map/zone_pools.h"
#include "platform/physics/character_controller.h"
#include "support/ui_driver.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class MapLoaderTest : public CityTest {
 protected:
  /// As many calls as make one check.
  void Visit(int section, Callback<> completion = {}) {
    for (int call = 0; call < 5; ++call) loader->UpdateSections(Inside(section), completion);
  }
  bool IsBuilt(int section) const { return loader->downloadedSectionList.contains({section, 0}); }
  // TakeRequests also empties the listener's log, so a second call counts just the requests made
  // since the first.
  int RequestsFor(std::string_view ending) {
    return std::ranges::count_if(listener.TakeRequests(), [&](const auto& it) { return it.target.ends_with(ending); });
  }
  void Hear(auto& signal, std::string label) {
    // The label is copied into the callback, because the signal fires long after this call has
    // returned.
    signal.Connect(*this, [=, this] { heard.push_back(label); });
  }

  std::vector<std::string> heard;
};

TEST_F(MapLoaderTest, BuildsTheFirstWindowWhileTimeStandsStillAndThenIndexesTheZone) {
  ServeBuildings(1, {Building("near", "me")});
  // Section 4 lies outside the first window, so its buildings can be known through the zone's
  // index alone.
  ServeBuildings(4, {Building("other"), Building("far", "me")});
  ServerManager::Inst()->loginedUserInfo.id = "me";
  Hear(loader->OnZoneSize, "size");
  Hear(loader->onZoneLoaded, "zone");
  Hear(loader->onLoadingStep, "step");
  Hear(loader->onSpawnChosen, "spawn");
  Hear(loader->onMapLoaded, "map");
  // Holding this reply keeps the first window unfinished, which gives the test time to see section
  // 0 standing while the clock is stopped.
  listener.Answer(SectionPath(1, "blocks"), {.body = BlockFile(kBlocks), .held = true});
  loader->LoadMap("z");
  ASSERT_TRUE(StepUntil([&] { return IsBuilt(0); }));
  EXPECT_EQ(Time::scale, 0);
  listener.Release();
  Load();  // A second load changes nothing.

  EXPECT_THAT(heard, ElementsAre("size", "zone", "step", "spawn", "map", "step"));
  EXPECT_EQ(Time::scale, 1);
  // The spawn is in section 0 at the zone's edge, so the window holds sections 0 and 1 only.
  EXPECT_EQ(loader->downloadedSectionList.size(), 2u);
  VornTile& tile = *loader->sectionTileObjectList[{1, 0}].at(3);
  // A section is 2 by 2 tiles of 5 units. Tile 3 of section 1 is therefore column 2 + 1 = 3 and
  // row 1, which gives x 15 and z 5.
  EXPECT_EQ(tile.object.Position(), Vec3(15, 0, 5));
  EXPECT_NEAR(tile.object.EulerAngles().y, 90, 0.01f);
  EXPECT_EQ(&tile.GetVornBlockInfo(), &loader->vornZone->sectionArr[1].vornBlockInfoArr[3]);
  const auto& props = loader->sectionStaticObjectList[{1, 0}];
  ASSERT_EQ(props.size(), 1u);
  // Props are stored relative to the centre of their section, here (12.5, 0, 2.5), so an offset of
  // (1, 0, 2) lands at this place.
  EXPECT_EQ(props[0]->object.Position(), Vec3(13.5f, 0, 4.5f));
  EXPECT_EQ(props[0]->object.LocalScale(), Vec3(2));
  EXPECT_EQ(Object::Find("House near")->Position(), Vec3(15, 0, 5));

  EXPECT_EQ(loader->GetSectionbyVoxeldata("far"), Vec2i(4, 0));
  // An unknown id gives (0, 0), which is also the index of a real section, so the result alone
  // does not tell whether the building exists.
  EXPECT_EQ(loader->GetSectionbyVoxeldata("none"), Vec2i(0, 0));
  const auto own = loader->AllVoxelfromCurrentZone();
  // Three buildings are served but "other" has a different owner. "far" is listed although its
  // section was not built.
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[1]._id, "far");
}

TEST_F(MapLoaderTest, BearsAMissingSpawnPropFileAndBuildingList) {
  VornZoneData seoul = Zone();
  // The name selects the default landing tile around (15, 115), which is used when the server
  // gives no spawn.
  seoul.name = "seoul";
  Serve("/api/v2/zone/z", seoul);
  for (const std::string& path :
       {std::string("/api/v2/zone/z/start-position"), SectionPath(1, "statics"), SectionPath(2, "voxel-object-data")}) {
    listener.Answer(path, {.status = 500});
  }
  loader->LoadMap("z");
  ASSERT_TRUE(StepUntil([&] { return loader->IsMapLoaded(); }));
  EXPECT_TRUE(Bounds({12.5f, 2, 112.5f}, {17.5f, 2, 117.5f}).Contains(loader->spawnPosition));
  // An x near 15 falls in section 1, so the first window reaches from section 0 to section 2.
  EXPECT_TRUE(IsBuilt(1) && IsBuilt(2));
  EXPECT_TRUE(loader->sectionStaticObjectList.at({1, 0}).empty());
}

TEST_F(MapLoaderTest, ASpawnRecordOutsideTheZoneIsTakenForNone) {
  VornZoneData seoul = Zone();
  seoul.name = "seoul";
  // 1e39 does not fit in a float, and 2147483647 is the largest 32-bit integer, so adding to it
  // would overflow. The other two are ordinary numbers out of range, by a negative x and by a y of
  // 5000.
  for (const char* position : {R"("x": 1e39, "y": 0, "z": 40)", R"("x": 2147483647, "y": 2147483647, "z": 40)",
                               R"("x": -3, "y": 0, "z": 10)", R"("x": 30, "y": 5000, "z": 10)"}) {
    SCOPED_TRACE(position);
    // A second load on the same loader changes nothing, so every round needs a fresh start.
    Reset();
    Serve("/api/v2/zone/z", seoul);
    listener.Answer("/api/v2/zone/z/start-position", {.body = fmt::format(R"({{"zoneId": "z", {}}})", position)});
    loader->LoadMap("z");
    ASSERT_TRUE(StepUntil([&] { return loader->IsMapLoaded(); }));
    EXPECT_TRUE(Bounds({12.5f, 2, 112.5f}, {17.5f, 2, 117.5f}).Contains(loader->spawnPosition));
  }
}

TEST_F(MapLoaderTest, AFirstLoadThatCannotFinishTellsThePlayerAndLetsTimeRun) {
  VornZoneData noSections = Zone();
  noSections.xSectionLength = 0;
  // Each entry spoils one reply of an otherwise good load, from the zone record down to the block
  // details. Some replies fail outright; others arrive but contradict the zone, such as a file one
  // block short, a tile kind just past the last, or details for one block only.
  const std::pair<std::string, RecordingListener::Reply> faults[] = {
      {"/api/v2/zone/z", {.status = 500}},
      {"/api/v2/zone/z", {.body = DumpJson(noSections)}},
      {RecordPath(1), {.status = 404}},
      {RecordPath(1), {.body = DumpJson(VornSectionData{"s1", 7, -1})}},
      {SectionPath(1, "blocks"), {.status = 500}},
      {SectionPath(1, "blocks"), {.body = BlockFile(kBlocks - 1)}},
      {SectionPath(1, "blocks"), {.body = BlockFile(kBlocks, kTileKindCount)}},
      {SectionPath(1, "block-informations"), {.status = 500}},
      {SectionPath(1, "block-informations"), {.body = "[{}]"}},
  };
  for (const auto& [path, reply] : faults) {
    SCOPED_TRACE(path + " " + reply.body);
    Reset();
    // The list belongs to the fixture and would otherwise carry the previous round's "failed" into
    // this one.
    heard.clear();
    listener.Answer(path, reply);
    Hear(loader->onLoadFailed, "failed");
    Hear(loader->onMapLoaded, "map");
    loader->LoadMap("z");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    // Further frames would reveal a second failure signal or a late "map" after the first failure.
    Step(3);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(Shows("could not be loaded"));
  }
  // The button needs a scene to go to, so an empty one is registered under the first name.
  Scenes::Register(Scenes::Names().front(), [] {});
  Tap("Back to the title");
  Step();
  EXPECT_EQ(Scenes::CurrentIndex(), 0);
}

TEST_F(MapLoaderTest, StreamsWhatEntersTheWindowOnEveryFifthCall) {
  Load();
  Hear(loader->OnSectionChanged, "changed");
  const Callback<> done{*this, [this] { heard.push_back("done"); }};
  for (int call = 0; call < 4; ++call) loader->UpdateSections(Inside(1), done);
  // Four calls leave the window where it was; the fifth makes the check and moves it.
  EXPECT_EQ(loader->PrevSectionIndex(), Vec2i(0, 0));
  loader->UpdateSections(Inside(1), done);
  ASSERT_TRUE(StepUntil([&] { return IsBuilt(2); }));
  // The completion runs before the change is announced. The exchange also empties the list for the
  // next check.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("done", "changed"));

  Visit(1, done);
  // The position is still in section 1, so the completion runs but no change is announced.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("done"));
  Visit(0, done);  // The spawn's section counts as new, and brings nothing.
  Visit(1, done);
  EXPECT_THAT(heard, ElementsAre("done", "changed", "changed"));
  EXPECT_EQ(loader->downloadedSectionList.size(), 3u);
}

TEST_F(MapLoaderTest, ASectionAskedForWhileInFlightIsBuiltOnce) {
  Load();
  Hear(loader->OnSectionChanged, "changed");
  listener.Answer(SectionPath(3, "blocks"), {.body = BlockFile(kBlocks), .held = true});
  Visit(2);  // Both are jumps, and both windows hold section 3.
  Visit(4);
  // Everything but the held reply comes through here, so both visits are waiting for section 3
  // when it is released.
  Settle();
  listener.Release();
  // A jump asks for its whole window: sections 1, 2 and 3, then 3 and 4. That makes five changes,
  // although section 3 is fetched and built once.
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 5; }));
  EXPECT_EQ(loader->sectionTileObjectList.at({3, 0}).size(), size_t{kBlocks});
  EXPECT_EQ(RequestsFor("s3/blocks"), 1);
}

TEST_F(MapLoaderTest, ASectionThatFailedToStreamIsAskedForAgain) {
  Load();
  Hear(loader->onLoadFailed, "failed");
  // One block is fewer than a section needs, so the file arrives but the section is refused.
  listener.Answer(SectionPath(2, "blocks"), {.body = BlockFile(1)});
  Visit(1);
  ASSERT_TRUE(StepUntil([&] { return Logged("the ground of section (2, 0)"); }));
  ServeSection(2);
  Visit(1);
  EXPECT_EQ(ServerManager::Inst()->PendingRequests(), 0) << "It is left alone for a while";
  // The position is reported again in every round, because a retry starts from a check and not by
  // itself.
  ASSERT_TRUE(StepUntil([&] { return Visit(1), IsBuilt(2); }));
  EXPECT_EQ(loader->sectionTileObjectList.at({2, 0}).size(), size_t{kBlocks});
  // A section that fails during play is only logged; the failure signal is kept for the first
  // load.
  EXPECT_TRUE(heard.empty());
}

TEST_F(MapLoaderTest, AStreamedSectionIsNotHeldUpByAPropFileFullOfUnknownProps) {
  Load();
  // The one known prop comes last, so the loader has to get past all 20,000 others to reach it.
  std::vector<VornStaticData> props(20'000, {.resourcePath = "unknown"});
  props.push_back({{1, 0, 2}, {}, Vec3(2), "post"});
  listener.Answer(SectionPath(2, "statics"), {.body = std::string(AsText(VornStaticFile::SerializeData(props)))});
  Visit(1);
  const int64_t start = Time::FrameCount();
  ASSERT_TRUE(StepUntil([&] { return IsBuilt(2); }));
  // The limit rules out spending a frame on each unknown prop.
  EXPECT_LT(Time::FrameCount() - start, 60);
  EXPECT_EQ(loader->sectionStaticObjectList.at({2, 0}).size(), 1u);
}

TEST_F(MapLoaderTest, OnlyABuildingWithoutARecordIsFetched) {
  ServeBuildings(2, {Building("standing"), Building("returned"), Building("elsewhere")});
  Load();
  ObjectPoolingManager& pools = *ObjectPoolingManager::Inst();
  // Gives a pooled building its record by hand, so that the loader later finds it already
  // described.
  const auto take = [&](const std::string& id) {
    const auto building = pools.LoadObjectByString<VornVoxelObject>(id, VornVoxelObject::kTemplate);
    building->SetVoxelObjectData(Building(id));
    return building;
  };
  const auto standing = take("standing"), returned = take("returned"), elsewhere = take("elsewhere");
  auto& placed = loader->sectionVoxelObjectList[{2, 0}];
  // The three buildings now differ: one is listed in its section, one waits in its pool with its
  // record, and one is in use but not listed.
  placed.push_back(standing);
  pools.ReturnObjectByString("returned", *returned);

  Visit(1);
  ASSERT_TRUE(StepUntil([&] { return IsBuilt(2); }));
  Settle();
  ASSERT_EQ(placed.size(), 3u);
  // A building already listed is left alone; otherwise it would have been moved to its record's
  // place like the next one.
  EXPECT_EQ(standing->object.Position(), Vec3());
  EXPECT_EQ(placed[1].Get(), returned.Get());
  EXPECT_EQ(returned->object.Position(), Vec3(25, 0, 5));
  // The object in use elsewhere cannot be taken, so a second one is made for the same id, and it
  // alone needs a download.
  EXPECT_NE(placed[2].Get(), elsewhere.Get());
  EXPECT_EQ(placed[2]->voxelObjectData->_id, "elsewhere");
  EXPECT_EQ(RequestsFor("optimized-data"), 1);

  // References are taken now, since the calls below clear the section's lists.
  const Ref<VornTile> tile = loader->sectionTileObjectList.at({2, 0}).front();
  const Ref<VornStaticObject> prop = loader->sectionStaticObjectList.at({2, 0}).front();
  loader->DestroySectionBlocks({2, 0});
  loader->DestroySectionStaticObjects({2, 0});
  loader->DestroySectionVoxelObjects({2, 0});
  EXPECT_TRUE(tile->IsInPool() && prop->IsInPool() && returned->IsInPool());
  // The map entry itself is gone, so placed must not be used from here on.
  EXPECT_FALSE(loader->sectionVoxelObjectList.contains({2, 0}));
}

TEST_F(MapLoaderTest, TheCacheFillsThePoolsAndIsWrittenBackWithoutBuildings) {
  // The first number tells the sort of pool: 1 for props, 2 for tiles, 3 for minimap tiles.
  // Entries with another sort, a tile kind out of range, or a name that does not fit its sort must
  // add nothing.
  const VornObjectPoolCacheData cache{
      .stringTypeCacheData = {{1, "post", 6}, {1, "../../VoxelObject", 9}, {2, "post", 50}},
      .byteTypeCacheData = {{2, 0, 20}, {3, 1, 2}, {2, 200, 9}, {7, 0, 50}}};
  listener.Answer("/api/v2/zone/z/cache/download", {.body = std::string(AsText(cache.SerializeData()))});
  ServeBuildings(0, {Building("house")});
  Load();
  // The total stays at the cached 20 although two sections were built, because their tiles came
  // out of the filled pool.
  EXPECT_EQ(Object::FindAllOfType<VornTile>().size(), 20u);
  EXPECT_EQ(Object::FindAllOfType<MinimapTile>().size(), 2u);
  EXPECT_EQ(Object::FindAllOfType<VornStaticObject>().size(), 6u);

  // Discards the requests of the load, so that the upload is the first in the log.
  listener.TakeRequests();
  buildSettings.secretKey = CypherGenerator::Encrypt256("key");
  ZonePools::UploadPoolingCache();
  Settle();
  const auto upload = listener.TakeRequests().at(0);
  EXPECT_EQ(upload.target, "/internal/leviticus/zone/z/cache");
  for (const VornObjectPoolCacheData& record : {VornObjectPoolCacheData{.stringTypeCacheData = {{1, "post", 6}}},
                                                VornObjectPoolCacheData{.byteTypeCacheData = {{2, 0, 20}}},
                                                VornObjectPoolCacheData{.byteTypeCacheData = {{3, 1, 2}}}}) {
    // Records are looked for one by one, which leaves their order in the body open.
    EXPECT_NE(upload.body.find(AsText(record.SerializeData())), std::string::npos);
  }
  EXPECT_EQ(upload.body.find("house"), std::string::npos);
}

TEST_F(MapLoaderTest, TheWallsStopAWalkerAtEachEdgeOfTheZone) {
  constexpr float kRadius = 0.2f;
  Load();
  auto& walker = Object::Create("Walker").Add<CharacterController>(kRadius, 0.6f);
  // Tile centres run from 0 to 45 along x and from 0 to 5 along z, so the edges lie half a tile
  // further out. From 2.5 that leaves 47.5 - 2.5 = 45 to the right and 5 in the other directions.
  for (const auto& [way, room] : {std::pair{kRight, 45.0f}, {-kRight, 5.0f}, {kForward, 5.0f}, {-kForward, 5.0f}}) {
    const Vec3 start{2.5f, 30, 2.5f};
    walker.object.SetPosition(start);
    // The move is longer than the zone, so only a wall can end it; starting at height 30 also
    // shows that the walls reach that far up.
    walker.Move(way * 100.0f);
    EXPECT_NEAR(glm::distance(walker.object.Position(), start), room - kRadius, 0.1f);
  }
}

}  // namespace
}  // namespace vorn
