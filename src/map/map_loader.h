#pragma once

#include <map>
#include <set>

#include "core/language.h"
#include "core/singleton.h"
#include "map/map_objects.h"
#include "map/map_records.h"
#include "platform/storage/bytes.h"

namespace vorn {

class VornVoxelObject;

/// Lets section and block pairs be keys.
struct IndexOrder {
  bool operator()(Vec2i a, Vec2i b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
};

/// Loads a zone, and keeps the 3 x 3 sections round the player built. No section is taken down again.
/// Its object is named UserDefineFunction::kMapLoader.
class MapLoader : public Manager<MapLoader> {
 public:
  template <class T>
  using ByIndex = std::map<Vec2i, T, IndexOrder>;
  using IndexSet = std::set<Vec2i, IndexOrder>;

  static constexpr int kCitySceneIndex = 1;
  static constexpr const char* kZoneIdKey = "currentZoneId";
  /// How long a section that could not be streamed in is left alone.
  static constexpr float kRetrySeconds = 3;

  /// Empty until the zone's record has arrived.
  std::optional<VornZone> vornZone;
  int xSectionCount = 0, ySectionCount = 0;
  /// Where the local avatar starts. Known once onSpawnChosen has been raised.
  Vec3 spawnPosition;
  /// `prevSectionIndex` is where the player was last found, and at first the spawn's section.
  Vec2i currentSectionIndex, prevSectionIndex;
  /// The sections that are built.
  IndexSet downloadedSectionList;
  /// The buildings of the whole zone; they arrive after onMapLoaded.
  VornSectionAllVoxelData allVoxelData;

  ByIndex<std::vector<Ref<VornTile>>> sectionTileObjectList;
  ByIndex<std::vector<Ref<MinimapTile>>> sectionMinimapTileObjectList;
  ByIndex<std::vector<Ref<VornStaticObject>>> sectionStaticObjectList;
  /// Whoever places a building adds it here. An entry may have gone back to its pool.
  ByIndex<std::vector<Ref<VornVoxelObject>>> sectionVoxelObjectList;
  /// By section, then by block.
  ByIndex<ByIndex<Road>> roadMap;

  // In the order of a load.
  /// The zone's extent in world units, along x and z.
  Signal<int, int> OnZoneSize;
  Signal<VornZone&> onZoneLoaded;
  /// For the loading bar: after onZoneLoaded, and again after onMapLoaded.
  Signal<> onLoadingStep;
  Signal<Vec3> onSpawnChosen;
  /// The first window stands, and the time scale is 1 again.
  Signal<> onMapLoaded;
  /// In place of onMapLoaded, with a text for the player. The time scale is 1 again, and the scene is of no more use.
  Signal<const Localized&> onLoadFailed;
  Signal<Vec2i> OnSectionChanged;

  /// Returns at once; the time scale is 0 while the first window is built. A scene loads one zone only.
  void LoadMap(std::string zoneId);
  bool IsMapLoaded() const { return stage == Stage::Loaded; }
  /// Null until the zone's record has arrived.
  const VornZoneData* ZoneData() const { return vornZone ? &vornZone->data : nullptr; }
  Vec2i PrevSectionIndex() const { return prevSectionIndex; }

  /// To be called every frame with the player's position; every fifth call looks at it. `completion` is called if the
  /// section is the same, or once a section entered for the first time has had all its new neighbours built.
  void UpdateSections(Vec3 position, Callback<> completion = {});

  /// Downloads and builds one section. The answer is false for one that is already built, or cannot be.
  Routine DownloadSectionFilesCoroutine(Vec2i section, VornSectionData record, Callback<bool> answer);

  /// These return a section's objects to their pools. It still counts as built.
  void DestroySectionBlocks(Vec2i section);
  void DestroySectionStaticObjects(Vec2i section);
  void DestroySectionVoxelObjects(Vec2i section);

  /// Fills `allVoxelData` anew.
  void LoadSectionAllVoxelData();
  /// The signed-in user's buildings in `allVoxelData`.
  std::vector<VornVoxelObjectData> AllVoxelfromCurrentZone() const;
  /// (0, 0) for a building that is in no section.
  Vec2i GetSectionbyVoxeldata(std::string_view voxelId) const;

  /// Throws std::invalid_argument for a block that has a road already.
  void AddRoadData(Vec2i section, Vec2i block, const VornBlockData& data);
  void RemoveRoadData(Vec2i section) { roadMap.erase(section); }

 private:
  enum class Stage { Idle, Loading, Loaded, Failed };

  void OnCreate() override;
  void OnDestroy() override;

  // Loading and streaming.
  void TakeZone(const std::string& zoneId, const std::optional<VornZoneData>& record);
  void OnZoneLoaded(VornZone& zone);
  void LoadFirstWindow(const std::string& zoneId, const std::optional<VornZoneSpawnPosition>& spawn);
  void OnMapLoaded();
  void FailLoad(std::string_view what);
  void EnterNewSection(const Callback<>& completion);
  void RetryFailedSections();
  void RequestSection(const std::string& zoneId, Vec2i section, Callback<bool> answer);
  void RefuseSection(Vec2i section, std::string_view what);

  // The steps of one section.
  Routine DownloadFileDataCoroutine(VornSection* section);
  Routine DownloadBlockInfoCoroutine(VornSection* section);
  Routine DownloadVoxelDataCoroutine(VornSection* section);
  Routine CreateSectionBlocks(Vec2i section);
  Routine CreateSectionStaticObjects(Vec2i section);
  void CreateSectionVoxelObjects(Vec2i section);
  Routine LoadBuilding(Ref<VornVoxelObject> building, Bytes mesh);
  /// While the game runs, waits for a frame that still has room for this much building work.
  Wait RoomFor(int work);

  Stage stage = Stage::Idle;
  int tempDecreteValue = 0;
  IndexSet enteredSections, sectionsInFlight;
  /// The real time at which each may be asked for again.
  ByIndex<double> failedSections;
  int64_t workFrame = -1;
  int workDone = 0;
};

}  // namespace vorn
