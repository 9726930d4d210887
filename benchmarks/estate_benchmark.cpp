// The land view's lists: the player's own buildings among a zone's worth of them.

#include <benchmark/benchmark.h>

#include "backend/server_manager.h"
#include "estate/my_estate_controller.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

namespace vorn {
namespace {

constexpr int kZoneBuildings = 5000, kOwnEvery = 25, kSections = 16;

/// The my-estate panel made anew over 5,000 buildings of a zone's index, 200 of them the player's, named out of order:
/// the look-up, the sort by name and a button and a world label for each.
void MyEstateList(benchmark::State& state) {
  Log::SetTerminalLevel(LogLevel::Warning);
  Object::Create("ServerManager").Add<ServerManager>().loginedUserInfo.id = "me";
  MapLoader& loader = Object::Create("MapLoader").Add<MapLoader>();
  loader.vornZone = VornZone::From({"z", "zone", "구역", 48, 48, 12, 12});
  loader.xSectionCount = loader.ySectionCount = 4;
  loader.allVoxelData.voxelDataList.resize(kSections);
  for (int i = 0; i < kZoneBuildings; ++i) {
    VornVoxelObjectData record{.ownerId = i % kOwnEvery == 0 ? "me" : "someone else",
                               .name = fmt::format("{} 건물 {}", (i * 7919) % 997, i)};
    record._id = fmt::format("b{}", i);
    loader.allVoxelData.voxelDataList[i % kSections].voxelListData.push_back(std::move(record));
  }
  Object& panel = Object::Create("MyEstate");
  auto& estate = panel.Add<MyEstateController>();
  estate.List = panel.AddChild("List");
  estate.buttonTemplate = {"Button", [](Object& button) {
                             button.Add<Button>();
                             button.AddChild("Text").Add<Label>();
                           }};
  estate.labelTemplate = {"Label", [](Object& label) { label.AddChild("Text").Add<Label>(); }};
  Runtime::Step(0);
  for (auto _ : state) {
    estate.RefreshButton();
    benchmark::DoNotOptimize(estate.buttons.size());
    state.PauseTiming();
    Runtime::Step(0);  // lets the last list's objects go
    state.ResumeTiming();
  }
  state.counters["buttons"] = static_cast<double>(estate.buttons.size());
  Runtime::Shutdown();
}
BENCHMARK(MyEstateList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
