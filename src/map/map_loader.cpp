/*
 * Loads a zone in a chain of callbacks and then keeps sections coming as the player moves. LoadMap
 * primes the pools, TakeZone checks the zone's record, and LoadFirstWindow picks the spawn and
 * requests the sections around it; once all of those are built, OnMapLoaded starts the game clock
 * again. From then on UpdateSections compares the player's section with the last one and requests
 * what a new window adds. The stage gates all this: a refused section ends a first load, but is
 * only retried later.
 */
#include "map/map_loader.h"

#include "backend/server_manager.h"
#include "core/user_define_function.h"
#include "map/map_utility.h"
#include "map/zone_pools.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/math/shapes.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

constexpr int kCallsPerCheck = 5;

Vec2i ExtentOf(const VornZoneData& zone) {
  return Vec2i(zone.xZoneLength, zone.yZoneLength) * static_cast<int>(MapUtility::tileDiameter);
}

/// A spawn record counts only if it lies in the zone, in a box as high as the zone is wide: from anywhere else the
/// player would stand on nothing, or far from every section that is built.
bool IsInZone(const VornZoneSpawnPosition& record, const VornZoneData& zone) {
  // A zone of 100 by 60 units gives a box from 0 to 100 in x, 0 to 60 in z and -100 to 100 in y.
  const Vec2 extent(ExtentOf(zone));
  const Bounds box{{0, -std::max(extent.x, extent.y), 0}, {extent.x, std::max(extent.x, extent.y), extent.y}};
  const Vec3 at{record.x, record.y, record.z};
  return IsFinite(at) && box.Contains(at);
}

Vec3 ChooseSpawn(const VornZoneData& zone, const std::optional<VornZoneSpawnPosition>& record) {
  constexpr Bounds kSeoulArea{{12.5f, 2, 112.5f}, {17.5f, 2, 117.5f}};
  constexpr Bounds kOtherArea{{67.5f, 2, 22}, {72.5f, 2, 30}};
  constexpr Vec3 kScatter{MapUtility::tileDiameter, 0, MapUtility::tileDiameter};

  Bounds area = zone.name == "seoul" ? kSeoulArea : kOtherArea;
  if (record && !IsInZone(*record, zone)) {
    Log::Warning("The spawn record ({}, {}, {}) lies outside the zone, so the usual spawn is taken", record->x,
                 record->y, record->z);
  } else if (record) {
    area = Bounds::FromCenter({record->x, record->y, record->z}, kScatter);
  }
  // The height is not scattered: it is the record's own, or 2 for the usual areas.
  return {Random().Range(area.min.x, area.max.x), area.min.y, Random().Range(area.min.z, area.max.z)};
}

}  // namespace

void MapLoader::OnCreate() {
  AddCommand("LoadMap", &MapLoader::LoadMap);
  AddCommand("UploadPoolingCache", &ZonePools::UploadPoolingCache);
}

void MapLoader::OnDestroy() {
  // The time scale is global and outlives this object, so a load cut off halfway must not leave
  // the next scene paused.
  if (stage == Stage::Loading) Time::scale = 1;
}

void MapLoader::LoadMap(std::string zoneId) {
  // A failed load counts too: the stage does not return to Idle, so another try needs a new
  // loader.
  if (stage != Stage::Idle) return Log::Warning("This scene has a zone already, so {} is not loaded", zoneId);
  stage = Stage::Loading;
  // Sections requested after the first window read the zone's id back from this setting.
  LocalSettings::SetText(kZoneIdKey, zoneId);
  const auto fetchZone = [this, zoneId](bool primed) {
    if (primed) ServerManager::Inst()->DownloadVornZoneData(zoneId, {*this, &MapLoader::TakeZone, zoneId});
  };
  ZonePools::InitializePoolingCache(zoneId, {*this, fetchZone});
}

void MapLoader::TakeZone(const std::string& zoneId, const std::optional<VornZoneData>& record) {
  if (record) vornZone = VornZone::From(*record);
  // A missing record and one that VornZone::From turns down both end here, since either leaves
  // vornZone empty.
  if (!vornZone) return FailLoad(fmt::format("the record of zone {}", zoneId));
  const Vec2i extent = ExtentOf(vornZone->data);
  OnZoneSize(extent.x, extent.y);
  xSectionCount = vornZone->data.GetXSectionCount();
  ySectionCount = vornZone->data.GetYSectionCount();
  OnZoneLoaded(*vornZone);
  ServerManager::Inst()->GetZoneSpawnPosition(zoneId, {*this, &MapLoader::LoadFirstWindow, zoneId});
}

void MapLoader::OnZoneLoaded(VornZone& zone) {
  UserDefineFunction::SetMapLength(ExtentOf(zone.data));
  onZoneLoaded(zone);
  onLoadingStep();
}

void MapLoader::LoadFirstWindow(const std::string& zoneId, const std::optional<VornZoneSpawnPosition>& spawn) {
  spawnPosition = ChooseSpawn(vornZone->data, spawn);
  onSpawnChosen(spawnPosition);
  Log::Info("SPAWN POSITION : ({:.2f}, {:.2f}, {:.2f})", spawnPosition.x, spawnPosition.y, spawnPosition.z);
  // The spawn's section counts as the last one seen, so a player who has not left it causes no
  // section change.
  prevSectionIndex = MapUtility::GetSectionIndexByPosition(spawnPosition, vornZone->data);

  const std::vector<Vec2i> window = MapUtility::GetNearBySectionsIndex(prevSectionIndex, vornZone->data);
  // Runs after each section's answer, and only the one that completes the window gets through. The
  // stage check stops it after a failure and keeps OnMapLoaded from running twice. The window is
  // copied because the answers can come after this method has returned.
  const auto finishIfWhole = [this, window] {
    const auto isBuilt = [&](Vec2i section) { return downloadedSectionList.contains(section); };
    if (stage == Stage::Loading && std::ranges::all_of(window, isBuilt)) OnMapLoaded();
  };
  // Paused before the first request, so that even an immediate answer ends the pause after it
  // began. OnMapLoaded, FailLoad and OnDestroy each end it.
  Time::scale = 0;
  for (const Vec2i& section : window) RequestSection(zoneId, section, {*this, finishIfWhole});
}

void MapLoader::OnMapLoaded() {
  stage = Stage::Loaded;
  Time::scale = 1;
  onMapLoaded();
  onLoadingStep();
  LoadSectionAllVoxelData();
}

void MapLoader::FailLoad(std::string_view what) {
  Log::Warning("The map cannot be loaded: {} is missing or unsound", what);
  stage = Stage::Failed;
  Time::scale = 1;
  onLoadFailed({.ko = "도시를 불러오지 못했습니다. 연결 상태를 확인하고 다시 시도해 주세요.",
                .en = "The city could not be loaded. Check your connection and try again."});
}

void MapLoader::UpdateSections(Vec3 position, Callback<> completion) {
  // Calls from other scenes do not advance the counter; in the city, four calls return here and
  // the fifth goes on.
  if (Scenes::CurrentIndex() != kCitySceneIndex || ++tempDecreteValue < kCallsPerCheck) return;
  tempDecreteValue = 0;
  if (!IsMapLoaded()) return;

  currentSectionIndex = MapUtility::GetSectionIndexByPosition(position, vornZone->data);
  // Comes before the comparison below, so that a player standing still also gets missing sections
  // back.
  RetryFailedSections();
  if (currentSectionIndex == prevSectionIndex) return completion();
  Log::Info("Section Changed!");
  // True only on the first visit to a section; later visits just announce the move.
  if (enteredSections.insert(currentSectionIndex).second) return EnterNewSection(completion);
  prevSectionIndex = currentSectionIndex;
  OnSectionChanged(currentSectionIndex);
}

void MapLoader::EnterNewSection(const Callback<>& completion) {
  // Moves prevSectionIndex on at once, so the next check does not take the same step for a new
  // change while the requests are still running.
  const Vec2i left = std::exchange(prevSectionIndex, currentSectionIndex);
  const std::vector<Vec2i> entering =
      MapUtility::GetUpdatedSectionIndexes(left, currentSectionIndex, vornZone->data).value().willLoadedSectionIndex;
  if (entering.empty()) {
    completion();
    return OnSectionChanged(currentSectionIndex);
  }

  // The count is shared because each request holds its own copy of this callback. With three
  // entering sections, completion runs when the third is built; a refused one does not lower the
  // count. Every answer, good or bad, announces the section.
  const auto count = [this, completion, missing = std::make_shared<size_t>(entering.size())](bool wasBuilt) {
    if (wasBuilt && --*missing == 0) completion();
    OnSectionChanged(currentSectionIndex);
  };
  for (const Vec2i& section : entering) RequestSection(LocalSettings::GetText(kZoneIdKey), section, {*this, count});
}

// No window change lists a section that is in the window already, so without this a player could walk into the hole.
void MapLoader::RetryFailedSections() {
  if (failedSections.empty()) return;
  const auto announce = [this](bool wasBuilt) {
    if (wasBuilt) OnSectionChanged(currentSectionIndex);
  };
  for (const Vec2i& section : MapUtility::GetNearBySectionsIndex(currentSectionIndex, vornZone->data)) {
    const auto failed = failedSections.find(section);
    // Skips sections that did not fail and those whose waiting time is not over. The wait uses
    // real time, which the time scale does not affect.
    if (failed == failedSections.end() || failed->second > Time::RealNow()) continue;
    RequestSection(LocalSettings::GetText(kZoneIdKey), section, {*this, announce});
  }
}

void MapLoader::RequestSection(const std::string& zoneId, Vec2i section, Callback<bool> answer) {
  // Forgets the old failure first, so that a section already asked for again is not requested at
  // each check; RefuseSection enters it anew if this try fails too.
  failedSections.erase(section);
  const auto build = [=, this](const std::optional<VornSectionData>& record) {
    if (record) {
      // The coroutine takes the answer over and continues with the section's files; without a
      // record the answer is given below at once.
      Start(DownloadSectionFilesCoroutine(section, *record, answer));
    } else {
      RefuseSection(section, "record");
      answer(false);
    }
  };
  ServerManager::Inst()->DownloadSectionData(zoneId, section.x, section.y, {*this, build});
}

void MapLoader::RefuseSection(Vec2i section, std::string_view what) {
  const std::string culprit = fmt::format("the {} of section ({}, {})", what, section.x, section.y);
  // During the first load a single bad section fails the whole map, because the window could never
  // become complete. Later it leaves a hole that RetryFailedSections tries to fill once
  // kRetrySeconds have passed.
  if (stage == Stage::Loading) return FailLoad(culprit);
  Log::Warning("A section is left out for now: {} is missing or unsound", culprit);
  failedSections[section] = Time::RealNow() + kRetrySeconds;
}

void MapLoader::AddRoadData(Vec2i section, Vec2i block, const VornBlockData&) {
  // A second road on the same block does not replace the first: emplace leaves the map's entry as
  // it was, and the caller gets the exception.
  if (!roadMap[section].emplace(block, Road{}).second) throw std::invalid_argument("The block has a road already");
}

}  // namespace vorn
