#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/math/random.h"
#include "platform/render/glb_export.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "voxel/leaf_mesher.h"
#include "voxel/palette_material.h"
#include "voxel/voxel_builder.h"
#include "voxel/voxel_object.h"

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

/// The whole GLB of the tower as the world shows it, palette picture included, in memory.
void ExportTowerGlb(benchmark::State& state) {
  const auto [size, cells] = Tower();
  VoxelBuilder builder;
  builder.Build(cells, size.x, size.y, size.z);
  const MeshData mesh = ToBuildingMesh(builder.ToData(StandardPalette()), VornVoxelObject::kVoxelSize);
  Object& tower = Object::Create("Tower");
  tower.Add<MeshRenderer>(Mesh::Make(mesh), Material::Make({.name = "VoxelLoader Palette",
                                                            .mainTexture = MakePaletteTexture(StandardPalette())}));
  Object* const roots[] = {&tower};
  size_t bytes = 0;
  for (auto _ : state) bytes = ExportGlb(roots, "Tower").size();
  state.counters["vertices"] = static_cast<double>(mesh.positions.size());
  state.counters["triangles"] = static_cast<double>(mesh.indices.size() / 3);
  state.counters["bytes"] = static_cast<double>(bytes);
  // For docs/performance.md, which gives the machine's load beside each figure.
  double load = -1;
  getloadavg(&load, 1);
  state.counters["load_1min"] = load;
  tower.DestroyNow();
}
BENCHMARK(ExportTowerGlb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
