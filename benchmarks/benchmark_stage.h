#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/math/math.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "scenes/catalogue.h"
#include "support/local_server.h"
#include "support/temp_folder.h"

// What the benchmarks share, so that each measures the same thing the same way.
namespace vorn {

/// A headless game with a local server and a profile of its own and the game's templates, as a benchmark of the city
/// starts. The runtime ends and the screen closes when it goes.
class CityStage {
 public:
  CityStage() {
    Log::SetTerminalLevel(LogLevel::Warning);
    server.FillBuildSettings();
    Device::Configure({.dataFolder = profile.path, .headless = true});
    Screen::Open(true);
    RegisterCatalogue();
    FillMediaCache();
  }
  CityStage(const CityStage&) = delete;
  CityStage& operator=(const CityStage&) = delete;
  ~CityStage() {
    Runtime::Shutdown();
    Screen::Close();
  }

  LocalServer server;
  const TempFolder profile;
};

/// The benchmarks' tower of 100 x 200 x 100: 20 floors with ledges, pillars and 720 framed windows of mixed colours,
/// filling the editor's box.
inline uint8_t TowerAt(Vec3i cell) {
  const Vec3i inset = glm::min(cell, 99 - cell);
  const int depth = std::min(inset.x, inset.z), along = inset.x < inset.z ? cell.z : cell.x;
  const int row = cell.y % 10, column = (along + 5) % 10;
  if (row == 0 || cell.y == 199) return 3;
  if (depth > 4) return cell.x % 25 == 12 && cell.z % 25 == 12 ? 4 : 0;
  const bool bay = along >= 5 && along < 95;
  const bool frame = bay && row >= 2 && row <= 8 && column >= 2 && column <= 7;
  const bool glass = frame && row > 2 && row < 8 && column > 2 && column < 7;
  if (glass) return depth == 3 ? 81 + (cell.y / 10 * 7 + (along + 5) / 10 * 3) % 5 : 0;
  if (frame) return depth >= 1 ? 1 : 0;
  return depth >= 2 ? 78 : 0;
}
inline constexpr Vec3i kTowerSize{100, 200, 100};

/// The frames' main-thread milliseconds as the counters `cpu_ms_p50`, `cpu_ms_p99` and `cpu_ms_max`, with the last
/// frame's draw calls and triangles.
inline void ReportFrames(benchmark::State& state, std::vector<double> milliseconds) {
  std::ranges::sort(milliseconds);
  state.counters["cpu_ms_p50"] = milliseconds[milliseconds.size() / 2];
  state.counters["cpu_ms_p99"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["cpu_ms_max"] = milliseconds.back();
  state.counters["draw_calls"] = Graphics::LastFrame().drawCalls;
  state.counters["triangles"] = Graphics::LastFrame().triangles;
}

}  // namespace vorn
