// Entering each city from the real local server, and walking all over it, at sixty frames a second.

#include <benchmark/benchmark.h>

#include "benchmark_stage.h"

#include <time.h>

#include <chrono>
#include <thread>

#include "core/setting_keys.h"
#include "estate/purchase_explorer.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/render/gpu.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "scenes/catalogue.h"
#include "scenes/city/city_scene.h"
#include "support/local_server.h"
#include "tools/city_viewer.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrameBudgetMs = 16;

/// The processor time of the calling thread, which a busy machine's other programs do not add to.
Milliseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return Milliseconds(now.tv_sec * 1e3 + now.tv_nsec / 1e6);
}

/// One frame's main-thread milliseconds, less its time in the driver: as the clock on the wall and the thread's own
/// processor time see them. `driver` is that time in the driver, which a software renderer spends drawing and
/// compiling shaders on this thread.
struct FrameCost {
  double wall = 0, processor = 0, driver = 0;
};

FrameCost PlayFrame() {
  constexpr Milliseconds kFrame(1000.0 / 60);
  const auto start = Clock::now();
  const Milliseconds startTime = ThreadTime();
  // Pictures drawn after the frame's own drawing (the minimap's, say) count for this frame too.
  const double driverBefore = gpu::DriverSeconds();
  Runtime::Step(1.0f / 60);
  const Milliseconds taken = Clock::now() - start;
  const Milliseconds used = ThreadTime() - startTime;
  std::this_thread::sleep_for(kFrame - taken);
  const double driver = (gpu::DriverSeconds() - driverBefore) * 1000;
  return {taken.count() - driver, used.count() - driver, driver};
}

void KeepWorst(benchmark::State& state, const char* counter, double value) {
  state.counters[counter] = std::max(state.counters[counter].value, value);
}

void KeepWorst(benchmark::State& state, const std::string& counter, FrameCost cost) {
  KeepWorst(state, (counter + "_ms_max").c_str(), cost.wall);
  KeepWorst(state, (counter + "_cpu_ms_max").c_str(), cost.processor);
  KeepWorst(state, (counter + "_driver_ms_max").c_str(), cost.driver);
  state.counters[counter + "_frames"].value += 1;
  if (cost.processor > kFrameBudgetMs) state.counters[counter + "_frames_over_16ms"].value += 1;
}

/// Looks all round from the middle of every section.
void Survey(benchmark::State& state, CityViewer& viewer, const MapLoader& loader) {
  for (const Vec2i& section : loader.downloadedSectionList) {
    const Vec3 eye = MapUtility::GetSectionCenterPositionBySectionIndex(section, *loader.ZoneData()) + kUp;
    for (int heading = 0; heading < 360; heading += 45) {
      viewer.Look(eye, eye + Euler(10, static_cast<float>(heading), 0) * kForward);
      Runtime::Step(0);
      KeepWorst(state, "draw_calls", Graphics::LastFrame().drawCalls);
      KeepWorst(state, "triangles", Graphics::LastFrame().triangles);
    }
  }
}

void Visit(benchmark::State& state, const char* zoneId) {
  const CityStage stage;

  // As a city's card does: it stores the zone and loads the city, whose login view asks for the map.
  for (auto _ : state) {
    LocalSettings::SetText(setting::kCurrentZone, zoneId);
    Scenes::LoadNow(kCityScene);
    while (!MapLoader::Inst()->IsMapLoaded()) PlayFrame();
  }
  const MapLoader& loader = *MapLoader::Inst();
  for (int settling = 0; settling < 30; ++settling) KeepWorst(state, "arrival", PlayFrame());

  CityViewer& viewer = *Object::FindOfType<CityViewer>();
  viewer.LoadAll();
  while (loader.downloadedSectionList.size() < loader.vornZone->sectionArr.size()) {
    const Vec3 eye = MapUtility::GetSectionCenterPositionBySectionIndex(loader.prevSectionIndex, *loader.ZoneData());
    viewer.object.SetPosition(eye + kUp);
    KeepWorst(state, "streaming", PlayFrame());
  }
  Survey(state, viewer, loader);
}

/// The land view over a city with every section loaded: the rig glides over each section in turn, and each frame's
/// main-thread time and draw calls are kept.
void LandView(benchmark::State& state, const char* zoneId, bool topView) {
  const CityStage stage;
  LocalSettings::SetText(setting::kCurrentZone, zoneId);
  Scenes::LoadNow(kCityScene);
  while (!MapLoader::Inst()->IsMapLoaded()) PlayFrame();
  const MapLoader& loader = *MapLoader::Inst();
  CityViewer& viewer = *Object::FindOfType<CityViewer>();
  viewer.LoadAll();
  while (loader.downloadedSectionList.size() < loader.vornZone->sectionArr.size()) PlayFrame();
  viewer.Off();
  for (int settling = 0; settling < 60; ++settling) PlayFrame();

  PurchaseState::Inst()->RequestStateTransition();
  PurchaseExplorer& rig = *Object::FindOfType<PurchaseExplorer>();
  if (topView) rig.ToggleCameraView();
  for (int settling = 0; settling < 30; ++settling) PlayFrame();
  std::vector<double> frames;
  for (auto _ : state) {
    for (const Vec2i& section : loader.downloadedSectionList) {
      const Vec3 centre = MapUtility::GetSectionCenterPositionBySectionIndex(section, *loader.ZoneData());
      rig.SetTargetPos(centre.x, centre.z);
      for (int frame = 0; frame < 20; ++frame) {
        const FrameCost cost = PlayFrame();
        frames.push_back(cost.processor);
        KeepWorst(state, "land", cost);
        KeepWorst(state, "draw_calls", Graphics::LastFrame().drawCalls);
      }
    }
  }
  std::ranges::sort(frames);
  state.counters["land_cpu_ms_p99"] = frames[frames.size() * 99 / 100];
}

void Once(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The time is from the scene's loading to onMapLoaded. Models are made once a run, so the first city pays for most.
BENCHMARK_CAPTURE(Visit, seoul, "zone-seoul")->Apply(Once);
BENCHMARK_CAPTURE(Visit, busan, "zone-busan")->Apply(Once);
BENCHMARK_CAPTURE(LandView, seoul_quarter, "zone-seoul", false)->Apply(Once);
BENCHMARK_CAPTURE(LandView, seoul_top, "zone-seoul", true)->Apply(Once);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
