/*
 * Times a local server's start with a seeded city, and then the requests of a crowd that loads
 * that city all at once. CitySizedZone makes the seed for both cases. In the crowd case each
 * thread drives one Player, which stores the duration of each request in its own vector, so the
 * threads share only the latch and the server. The vectors are merged and sorted after the threads
 * have ended.
 */
#include <benchmark/benchmark.h>

#include <latch>
#include <thread>

#include "backend/records/voxel_object.h"
#include "platform/http/http.h"
#include "support/local_server.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSectionsPerSide = 5;
constexpr int kSectionLength = 20;
constexpr int kBuildingsPerSection = 4;
constexpr size_t kMeshBytes = 64 << 10;
constexpr int kWindowSide = 3;

ZoneSeed CitySizedZone() {
  ZoneSeed seed = TestZone(kSectionsPerSide, kSectionLength);
  // A copy, because clearing the list below destroys the original. It serves as the pattern for
  // each new building.
  BuildingSeed building = seed.buildings.front();
  building.mesh.resize(kMeshBytes);
  seed.buildings.clear();
  for (const SectionContent& section : seed.sections) {
    for (int i = 0; i < kBuildingsPerSection; ++i) {
      // Buildings stand side by side from the section's first tile: with xIndex 2 and i = 3, xTile
      // is 2 * 20 + 3 = 43.
      building.xTile = section.xIndex * kSectionLength + i;
      building.yTile = section.yIndex * kSectionLength;
      seed.buildings.push_back(building);
    }
  }
  seed.poolCache = Bytes(1024);
  return seed;
}

/// Asks what the game asks on entering a city, one request at a time and each on a new connection.
struct Player {
  std::string Get(const std::string& url) {
    const auto start = Clock::now();
    HttpRequest request(HttpMethod::Get, url);
    const HttpResponse& response = request.SendAndWait();
    // Taken before the text is copied or parsed, so only the request itself is timed.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!response.Ok()) throw std::runtime_error(response.error);
    return std::string(response.Text());
  }

  void LoadSection(int x, int y, bool inWindow) {
    const auto section =
        ParseJson<VornSectionData>(Get(fmt::format("{}/section?zoneId=zone-test&xIndex={}&yIndex={}", api, x, y)));
    const std::string buildings = Get(fmt::format("{}/section/{}/voxel-object-data", api, section._id));
    // Sections outside the window need just their record and building list, two requests. One in
    // the window adds three more and one for each building.
    if (!inWindow) return;
    Get(section.blocks);
    Get(section.statics);
    Get(fmt::format("{}/section/{}/block-informations", api, section._id));
    for (const auto& building : ParseJson<std::vector<VornVoxelObjectData>>(buildings)) {
      Get(fmt::format("{}/voxel-object-datum/{}/optimized-data", api, building._id));
    }
  }

  void LoadZone() {
    for (const char* path : {"/cache/download", "", "/start-position"}) Get(api + "/zone/zone-test" + path);
    // The 3 x 3 window is loaded in full first, then the whole 5 x 5 grid lightly. With four
    // buildings a section that makes 3 + 9 * 9 + 25 * 2 = 134 requests a player.
    for (const int side : {kWindowSide, kSectionsPerSide}) {
      for (int i = 0; i < side * side; ++i) LoadSection(i % side, i / side, side == kWindowSide);
    }
  }

  std::string api;
  std::vector<double> milliseconds;
};

/// From an empty data folder to a server with a city in it. The aim is under 2 s.
void FirstStart(benchmark::State& state) {
  // The temporary server lives until the end of the statement, so its shutdown is part of the
  // measured time.
  for (auto _ : state) LocalServer().Seed(CitySizedZone());
}
BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// The aim is a p99 under 100 ms.
void CrowdLoadsAZone(benchmark::State& state) {
  LocalServer server;
  server.Seed(CitySizedZone());
  std::vector<Player> players(state.range(), Player{server.Settings().apiHostv2});
  for (auto _ : state) {
    // Declared before the threads, so it is destroyed after they have been joined. It holds each
    // thread back until the last one is ready, so that thread creation doesn't stagger the load.
    std::latch start(state.range());
    std::vector<std::jthread> threads;
    for (Player& player : players) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        player.LoadZone();
      });
    }
  }
  std::vector<double> all;
  for (const Player& player : players) all.insert(all.end(), player.milliseconds.begin(), player.milliseconds.end());
  std::ranges::sort(all);
  // The index rounds down: 13,400 samples put the p99 at index 13,266 of the sorted list.
  state.counters = {{"requests", all.size()},
                    {"p50_ms", all[all.size() / 2]},
                    {"p99_ms", all[all.size() * 99 / 100]},
                    {"max_ms", all.back()}};
}
BENCHMARK(CrowdLoadsAZone)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
