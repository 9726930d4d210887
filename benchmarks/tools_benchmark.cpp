// What the developer tools cost: a grid of instanced cells a frame, and a block terrain's generation.

#include <benchmark/benchmark.h>

#include "benchmark_stage.h"

#include <chrono>

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/runtime.h"
#include "platform/scene/templates.h"
#include "tools/grids/draw_instance_mesh.h"
#include "tools/terrain/generate_terrain.h"

namespace vorn {
namespace {

constexpr float kFrame = 1.0f / 60;

/// 10 x 1023 cubes in ten calls, headless: each frame copies the batches, queues them, culls and counts them.
void InstancedGrid(benchmark::State& state, int width) {
  Log::SetTerminalLevel(LogLevel::Warning);
  // A folder of its own under the system's temporary directory, set before anything else uses the
  // device. The last line of the function deletes it with all it holds.
  Device::Configure({.dataFolder = std::filesystem::temp_directory_path() / "lumbrovanter-tools-benchmark"});
  std::filesystem::create_directories(Device::DesktopFolder());
  Screen::Open(true);
  Object& eye = Object::Create("Camera");
  eye.Add<Camera>().farClip = 1000;
  eye.SetLocalPose({50, 40, -30}, Euler(35, 0, 0), Vec3(1));
  Object& cell = Object::Create("Cell");
  cell.Add<MeshRenderer>(Mesh::Make(MeshData::Cube()));
  // The cell serves only as the grid's prefab. Inactive, it doesn't add a cube of its own to the
  // frame.
  cell.SetActive(false);
  Assemble([&] {
    auto& grid = Object::Create("Grid").Add<DrawInstanceMesh>();
    grid.prefab = cell;
    grid.meshMaterial = Material::Default();
    // Width times depth gives the number of cells: 10 * 1023 = 10,230, or none at all with width
    // 0.
    grid.width = width;
    grid.depth = 1023;
    grid.spacing = 1.5f;
  });
  // Three untimed frames keep the work of the first ones out of the samples.
  for (int warmUp = 0; warmUp < 3; ++warmUp) Runtime::Step(kFrame);
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Runtime::Step(kFrame);
    // Wall time of the whole step, in milliseconds, though the benchmark library prints its own
    // figure in microseconds.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  ReportFrames(state, std::move(milliseconds));
  Runtime::Shutdown();
  Screen::Close();
  std::filesystem::remove_all(Device::DataFolder());
}

/// One press of G over 50 x 50 x 50 cells of 24-vertex cubes, without drawing: the noise, the sweep, the merge and the
/// meshes.
void Terrain(benchmark::State& state, float threshold) {
  Log::SetTerminalLevel(LogLevel::Warning);
  // Set inside the Assemble call and used after it. The component belongs to its object, so this
  // pointer must not be used after Runtime::Shutdown.
  GenerateTerrain* terrain = nullptr;
  Assemble([&] {
    terrain = &Object::Create("Terrain").Add<GenerateTerrain>();
    // The prefab is a name with a function that builds the block, so no block object has to be
    // made here.
    terrain->blockPrefab = {"Block", [](Object& block) { block.Add<MeshRenderer>(Mesh::Make(MeshData::Cube())); }};
    terrain->material = Material::Default();
    terrain->threshold = threshold;
  });
  size_t vertices = 0;
  for (auto _ : state) {
    terrain->Regenerate();
    // Starts again on each run, so the counter gives the vertices of the last terrain and not the
    // sum of ten.
    vertices = 0;
    for (const MeshPtr& mesh : terrain->Meshes()) vertices += mesh->Data().positions.size();
  }
  // The meshes are counted before the shutdown below, while the terrain still exists.
  state.counters["meshes"] = static_cast<double>(terrain->Meshes().size());
  state.counters["vertices"] = static_cast<double>(vertices);
  Runtime::Shutdown();
}

BENCHMARK_CAPTURE(Terrain, defaults, 0.5f)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Terrain, all_solid, 0.0f)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InstancedGrid, cells_10230, 10)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);
// The baseline: the same scene and frame with an empty grid. Taking its time from that of
// cells_10230 leaves roughly what the cells cost.
BENCHMARK_CAPTURE(InstancedGrid, no_cells, 0)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
