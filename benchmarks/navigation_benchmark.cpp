// Building a walkable surface the size of the pets' one: on a floor with a few blocks of buildings, and in the
// busiest part of a real city with every section loaded.

#include <benchmark/benchmark.h>

#include "benchmark_stage.h"

#include <cstdlib>

#include "core/setting_keys.h"
#include "living/pets/ai_vorn_pet.h"
#include "living/pets/pet_manager.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "scenes/catalogue.h"
#include "scenes/city/city_scene.h"
#include "support/local_server.h"
#include "tools/city_viewer.h"

namespace vorn {
namespace {

constexpr Vec3 kSurfaceSize{40, 10, 40};

double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void Build(benchmark::State& state, NavMeshSurface& surface) {
  for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
  state.counters["triangles"] = static_cast<double>(Physics::SolidTriangles(surface.WorldBox()).size() / 3);
  state.counters["load_1min"] = LoadAverage();
  if (!surface.HasData()) state.SkipWithError("Nothing walkable was built");
}

/// The argument is the cell size in centimetres.
NavMeshSurface& SurfaceAt(Vec3 center, const benchmark::State& state) {
  Object& holder = Object::Create("Surface");
  holder.SetPosition(center);
  auto& surface = holder.Add<NavMeshSurface>();
  surface.size = kSurfaceSize;
  surface.settings.cellSize = static_cast<float>(state.range(0)) / 100;
  return surface;
}

/// A floor of 40 x 40 with six blocks, each a building among a wall, benches and lamp posts.
void Blocks(benchmark::State& state) {
  const auto block = [](Vec3 center, Vec3 size, float yaw = 0) {
    Object& object = Object::Create("Block");
    object.SetLocalPose(center + Vec3(0, size.y / 2, 0), Euler(0, yaw, 0), Vec3(1));
    object.Add<BoxCollider>(size);
  };
  block({0, -1, 0}, {40, 1, 40});
  for (int i = 0; i < 6; ++i) {
    const Vec3 at(-12.0f + 12.0f * static_cast<float>(i % 3), 0, i < 3 ? -9.0f : 9.0f);
    block(at, {7, 12, 6}, 10.0f * static_cast<float>(i));
    block(at + Vec3(0, 0, 4.5f), {8, 0.8f, 0.3f});
    for (int side = -1; side <= 1; side += 2) {
      block(at + Vec3(4.5f * static_cast<float>(side), 0, 0), {0.6f, 0.45f, 1.8f});
      block(at + Vec3(4.5f * static_cast<float>(side), 0, 3.5f), {0.25f, 3, 0.25f});
      block(at + Vec3(2.0f * static_cast<float>(side), 0, -4), {1.2f, 0.15f, 1.2f});  // A kerb-high planter.
    }
  }
  Build(state, SurfaceAt({}, state));
  Runtime::Shutdown();
}

/// Streams the whole of Seoul in, and gives the centre of the section whose 40 x 40 box holds the most solid triangles.
Vec3 DensestOfSeoul(benchmark::State& state) {
  LocalSettings::SetText(setting::kCurrentZone, "zone-seoul");
  Scenes::LoadNow(kCityScene);
  while (!MapLoader::Inst()->IsMapLoaded()) Runtime::Step(1.0f / 60);
  const MapLoader& loader = *MapLoader::Inst();
  CityViewer& viewer = *Object::FindOfType<CityViewer>();
  viewer.LoadAll();
  while (loader.downloadedSectionList.size() < loader.vornZone->sectionArr.size()) {
    const Vec3 eye = MapUtility::GetSectionCenterPositionBySectionIndex(loader.prevSectionIndex, *loader.ZoneData());
    viewer.object.SetPosition(eye + kUp);
    Runtime::Step(1.0f / 60);
  }
  for (int settling = 0; settling < 30; ++settling) Runtime::Step(1.0f / 60);

  Vec3 densest;
  size_t most = 0;
  for (const Vec2i& section : loader.downloadedSectionList) {
    const Vec3 center = MapUtility::GetSectionCenterPositionBySectionIndex(section, *loader.ZoneData());
    const size_t corners = Physics::SolidTriangles(Bounds::FromCenter(center, kSurfaceSize)).size();
    if (corners > most) densest = center, most = corners;
  }
  state.counters["sections"] = static_cast<double>(loader.downloadedSectionList.size());
  return densest;
}

void Seoul(benchmark::State& state) {
  const CityStage stage;
  Build(state, SurfaceAt(DensestOfSeoul(state), state));
}

/// The city's pet baker, as the scene sets it, centring its surface on a pet at Seoul's densest section.
void PetBaker(benchmark::State& state) {
  const CityStage stage;
  const Vec3 densest = DensestOfSeoul(state);
  const Ref manager = PetManager::InstIfAny();
  if (!manager || !manager->navMeshBaker) return state.SkipWithError("The city has no pet baker");
  NavMeshBaker& baker = *manager->navMeshBaker;
  Object& pet = Object::Create("Pet");
  pet.SetPosition(densest);
  baker.SetTarget(pet);
  for (auto _ : state) baker.Bake();
  const NavMeshSurface& surface = *baker.surfaces;
  state.counters["cell"] = surface.settings.cellSize;
  state.counters["triangles"] =
      static_cast<double>(Physics::SolidTriangles(surface.WorldBox(), surface.layers).size() / 3);
  state.counters["load_1min"] = LoadAverage();
  if (!surface.HasData()) state.SkipWithError("Nothing walkable was built");
}

// Each at cells of 0.2, 0.25 and 0.3 units; the time is one build's, collection included.
BENCHMARK(Blocks)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(25)->Arg(30)->Repetitions(3);
BENCHMARK(Seoul)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(25)->Arg(30)->Repetitions(3);
BENCHMARK(PetBaker)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
