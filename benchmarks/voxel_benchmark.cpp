#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/device/screen.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/scene/runtime.h"
#include "voxel/leaf_mesher.h"
#include "voxel/palette.h"
#include "voxel/palette_material.h"
#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

struct Grid {
  Vec3i size;
  Bytes cells;
};

Grid MakeGrid(Vec3i size, auto colourAt) { return {size, *Area::From({Vec3i(0), size}, colourAt).bytes}; }

/// A hollow tower that fills the editor's box: 20 floors with ledges, pillars, and 720 framed windows of mixed colours.
Grid Tower() {
  return MakeGrid({100, 200, 100}, [](Vec3i cell) -> uint8_t {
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
  });
}

Grid Noise() {
  RandomSource random(1);
  return MakeGrid(Vec3i(64), [&](Vec3i) { return random.Chance(0.5f); });
}

Grid Sponge() {
  return MakeGrid(Vec3i(81), [](Vec3i cell) {
    for (; cell != Vec3i(0); cell /= 3) {
      if ((cell.x % 3 == 1) + (cell.y % 3 == 1) + (cell.z % 3 == 1) >= 2) return false;
    }
    return true;
  });
}

void Build(benchmark::State& state, Grid (*make)()) {
  const auto [size, cells] = make();
  VoxelBuilder builder;
  for (auto _ : state) builder.Build(cells, size.x, size.y, size.z);
  state.counters["triangles"] = builder.m_Triangles.size() / 3;
}
BENCHMARK_CAPTURE(Build, Tower, Tower)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Build, Noise, Noise)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Build, Sponge, Sponge)->Unit(benchmark::kMillisecond);

/// The land view's build effect with the tower's mesh as every particle: a burst of small copies, drawn each frame for
/// the 1.5 s that it lasts, at 640 x 360 by the software renderer. The counters are the slowest frame and the frames
/// over the 16 ms aim; the first frame compiles the shaders.
void BuildEffect(benchmark::State& state) {
  const auto [size, cells] = Tower();
  VoxelBuilder builder;
  builder.Build(cells, size.x, size.y, size.z);
  const MeshPtr tower = Mesh::Make(ToBuildingMesh(builder.ToData(StandardPalette()), 0.04f));
  Screen::Open(true);
  Camera& camera = Object::Create("Camera").Add<Camera>();
  camera.object.SetPosition({0, 6, -14});
  camera.object.SetEulerAngles({15, 0, 0});
  auto& shapes = Object::Create("Shapes").Add<ParticleSystem>();
  shapes.playOnEnable = shapes.loop = false;
  shapes.rate = 0;
  shapes.burst = 14;
  shapes.spread = 70;
  shapes.speed = {2, 4.5f};
  shapes.lifetime = {0.9f, 1.4f};
  shapes.size = {0.12f, 0.25f};
  shapes.spin = {-180, 180};
  shapes.acceleration = kUp * -6.0f;
  shapes.mesh = tower;
  shapes.Stop();  // made outside a scene's building, it started as soon as it was added
  shapes.particles.clear();
  double slowest = 0;
  int over = 0, frames = 0;
  size_t most = 0;
  for (auto _ : state) {
    if (state.range(0)) shapes.Play();
    for (int frame = 0; frame < 90; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      Runtime::Step(1.0f / 60);
      // Reading the pixels back makes a headless run draw; the read is in the time too.
      benchmark::DoNotOptimize(camera.RenderToImage({640, 360}));
      most = std::max(most, shapes.particles.size());
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      slowest = std::max(slowest, ms);
      over += ms > 16;
      ++frames;
    }
  }
  state.counters["frame_ms_max"] = slowest;
  state.counters["frames_over_16ms"] = over;
  state.counters["frames"] = frames;
  state.counters["copies_at_most"] = static_cast<double>(most);
  state.counters["tower_triangles"] = static_cast<double>(tower->Data().indices.size() / 3);
  Runtime::Shutdown();
  Screen::Close();
}
// 0 draws the same frames with no burst: what the picture and its reading back cost alone.
BENCHMARK(BuildEffect)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The yardstick for Build: looks at every cell and only counts.
void CountExposedFaces(benchmark::State& state) {
  const Grid tower = Tower();
  const int w = tower.size.x, h = tower.size.y, d = tower.size.z;
  int faces = 0;
  for (auto _ : state) {
    faces = 0;
    const uint8_t* at = tower.cells.data();
    Bound(Vec3i(0), tower.size).ForEach([&](Vec3i cell) {
      if (*at) {
        faces += (cell.x == 0 || !at[-1]) + (cell.x == w - 1 || !at[1]) + (cell.z == 0 || !at[-w]) +
                 (cell.z == d - 1 || !at[w]) + (cell.y == 0 || !at[-w * d]) + (cell.y == h - 1 || !at[w * d]);
      }
      ++at;
    });
    benchmark::DoNotOptimize(faces);
  }
  state.counters["faces"] = faces;
}
BENCHMARK(CountExposedFaces)->Unit(benchmark::kMillisecond);

struct TowerLayer : VoxelStore {
  TowerLayer() {
    const auto [size, cells] = Tower();
    SetSize(size.x, size.y, size.z);
    WriteColor(Box(), cells);
  }
};

void DrawOneVoxelAndRemesh(benchmark::State& state) {
  TowerLayer layer;
  LeafMesher mesher;
  uint8_t colour = 0;
  for (auto _ : state) {
    layer.DrawBox({12, 15, 0, 1, 1, 1}, colour ^= 1);
    for (const KdNode* leaf : layer.m_DirtyNode) benchmark::DoNotOptimize(MeshData(mesher.Build(layer, *leaf)));
    layer.Ready(false);
  }
}
BENCHMARK(DrawOneVoxelAndRemesh)->Unit(benchmark::kMillisecond);

void TakeSnapshot(benchmark::State& state) {
  const TowerLayer layer;
  for (auto _ : state) benchmark::DoNotOptimize(layer.CreateSnapshot());
}
BENCHMARK(TakeSnapshot)->Unit(benchmark::kMillisecond);

void ParseFile(benchmark::State& state) {
  const auto [size, cells] = Tower();
  VoxelBuilder builder;
  builder.Build(cells, size.x, size.y, size.z);
  const Bytes file = builder.ToData(StandardPalette()).Serialize();
  for (auto _ : state) benchmark::DoNotOptimize(OptimizedVoxelData::Parse(file).value());
  state.counters["bytes"] = file.size();
}
BENCHMARK(ParseFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
