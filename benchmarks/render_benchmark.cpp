// What drawing a whole city costs. The frame rates need a display; without a desktop, run this under xvfb-run.

#include <benchmark/benchmark.h>

#include "benchmark_stage.h"

#include <chrono>

#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "support/toy_city.h"

namespace vorn {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 200;

struct Setting {
  Shadows shadows = Shadows::None;
  float farClip = 100;
  bool night = false;
  bool window = false;
};

/// The main thread's milliseconds for `work` and a frame, less its time in the driver.
double TimeFrame(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  Runtime::Step(kFrame);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return (taken.count() - Graphics::LastFrame().driverSeconds) * 1000;
}

void Report(benchmark::State& state, std::vector<double> milliseconds) {
  ReportFrames(state, std::move(milliseconds));
  Runtime::Shutdown();
  Screen::Close();
}

void Street(benchmark::State& state, Setting setting) {
  try {
    Screen::Open(!setting.window);
  } catch (const std::runtime_error& error) {
    return state.SkipWithError(error.what());
  }
  ToyCity city;
  city.AddAllSections();
  city.sun->shadows = setting.shadows;
  city.camera->farClip = setting.farClip;
  if (setting.night) city.MakeNight();
  for (int warmUp = 0; warmUp < 3; ++warmUp) Runtime::Step(kFrame);

  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds.push_back(TimeFrame([&] { city.Walk(); }));
  if (setting.window) state.counters["fps"] = benchmark::Counter(kFrames, benchmark::Counter::kIsRate);
  Report(state, std::move(milliseconds));
}

/// A whole section arrives in each frame, building its meshes included, and all of it is in view.
void Streaming(benchmark::State& state) {
  Screen::Open(true);
  ToyCity city;
  city.camera->cullingMatrix = Orthographic(-500, 500, -500, 500, -500, 500);
  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds.push_back(TimeFrame([&] { city.AddSection(std::ssize(milliseconds)); }));
  Report(state, std::move(milliseconds));
}

void Frames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Street, headless, Setting{})->Apply(Frames);
BENCHMARK_CAPTURE(Street, headless_shadows_night, Setting{.shadows = Shadows::Soft, .night = true})->Apply(Frames);
BENCHMARK(Streaming)->Iterations(ToyCity::kSections)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Street, window_near, Setting{.farClip = 50, .window = true})->Apply(Frames);
BENCHMARK_CAPTURE(Street, window_near_night, Setting{.farClip = 50, .night = true, .window = true})->Apply(Frames);
BENCHMARK_CAPTURE(Street, window_far, Setting{.window = true})->Apply(Frames);
BENCHMARK_CAPTURE(Street, window_far_shadows, Setting{.shadows = Shadows::Soft, .window = true})->Apply(Frames);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
