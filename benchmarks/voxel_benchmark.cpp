#include <benchmark/benchmark.h>

#include "benchmark_stage.h"

#include <chrono>
#include <cstdlib>

#include "estate/real_estate_my_page.h"
#include "platform/device/screen.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/glb_export.h"
#include "platform/render/gpu.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "scenes/estate/estate_screens.h"
#include "voxel/leaf_mesher.h"
#include "voxel/palette.h"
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

Grid Tower() { return MakeGrid(kTowerSize, TowerAt); }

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

/// The same scrambled bits for the same whole numbers on every machine.
uint32_t Hash(Vec3i cell) {
  uint32_t h = cell.x * 0x8DA6B343u ^ cell.y * 0xD8163841u ^ cell.z * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  return h ^ h >> 16;
}

/// In [0, 1), smooth over a scale of one.
float SmoothNoise(Vec3 point) {
  const Vec3 base = glm::floor(point), t = glm::smoothstep(Vec3(0), Vec3(1), point - base);
  float corners[8];
  for (int i = 0; i < 8; ++i) corners[i] = Hash(Vec3i(base) + Vec3i(i & 1, i >> 1 & 1, i >> 2)) / 4294967296.0f;
  const auto mix = [](float from, float to, float by) { return from + (to - from) * by; };
  const float x0 = mix(corners[0], corners[1], t.x), x1 = mix(corners[2], corners[3], t.x);
  const float x2 = mix(corners[4], corners[5], t.x), x3 = mix(corners[6], corners[7], t.x);
  return mix(mix(x0, x1, t.y), mix(x2, x3, t.y), t.z);
}

/// A scanned figure: a body, a head and four limbs with a rough skin, painted in patches a few voxels across.
Grid Statue() {
  struct Blob {
    Vec3 centre, radii;
  };
  static constexpr Blob kBlobs[] = {
      {{63, 24, 44}, {34, 18, 22}}, {{104, 34, 44}, {14, 14, 13}}, {{28, 14, 24}, {22, 9, 10}},
      {{28, 14, 66}, {22, 9, 10}},  {{80, 12, 20}, {16, 8, 9}},    {{80, 12, 70}, {16, 8, 9}},
  };
  return MakeGrid({126, 57, 89}, [](Vec3i cell) -> uint8_t {
    const Vec3 at = Vec3(cell) + 0.5f;
    float nearest = 1e9f;
    for (const Blob& blob : kBlobs) nearest = std::min(nearest, glm::length((at - blob.centre) / blob.radii) - 1);
    const float rough = (SmoothNoise(at / 5.0f) - 0.5f) * 0.35f + (SmoothNoise(at / 1.7f) - 0.5f) * 0.12f;
    if (nearest + rough > 0) return 0;
    return 20 + Hash(cell / 3) % 9;
  });
}

/// Hills with trees and a winding river, coloured by height with a little jitter in every voxel.
Grid Landscape() {
  static constexpr int kWater = 12;
  const auto riverDistance = [](Vec2 at) { return std::abs(at.y - 60 - 18 * std::sin(at.x / 19)); };
  const auto ground = [&](Vec2 at) {
    const float hills = 18 + 11 * SmoothNoise(Vec3(at / 27.0f, 0.5f)) + 6 * SmoothNoise(Vec3(at / 11.0f, 3.5f));
    const float bank = glm::smoothstep(4.0f, 12.0f, riverDistance(at));
    return static_cast<int>(glm::mix(kWater - 3.0f, hills, bank));
  };
  return MakeGrid({120, 60, 120}, [&](Vec3i cell) -> uint8_t {
    const Vec2 at(cell.x + 0.5f, cell.z + 0.5f);
    const int height = ground(at);
    const uint32_t jitter = Hash(cell);
    if (cell.y < height) {
      const int band = std::clamp((cell.y + static_cast<int>(jitter % 3) - 1) / 6, 0, 5);
      return 40 + band * 4 + jitter / 8 % 3;
    }
    if (cell.y < kWater) return 90 + jitter % 2;
    // A tree on every lattice point of 13, nudged, and none in the river.
    const Vec2i plot = Vec2i(cell.x, cell.z) / 13;
    const uint32_t seed = Hash({plot.x, 7, plot.y});
    const Vec2 trunk = Vec2(plot * 13) + Vec2(3 + seed % 7, 3 + seed / 7 % 7) + 0.5f;
    if (riverDistance(trunk) < 10) return 0;
    const int foot = ground(trunk), tall = 6 + seed / 49 % 4;
    const Vec3 crown(trunk.x, foot + tall + 1.5f, trunk.y);
    if (glm::length(at - trunk) < 1 && cell.y < foot + tall) return 60 + jitter % 2;
    const float radius = 3 + seed / 196 % 2 + (SmoothNoise(Vec3(cell) / 1.5f) - 0.5f) * 1.5f;
    return glm::length(Vec3(cell) + 0.5f - crown) < radius ? 64 + jitter % 3 : 0;
  });
}

/// A stone tower of brick courses, with carved bands, fluted corners, arched windows and battlements.
Grid CarvedTower() {
  static constexpr int kOuter = 30, kWall = 5, kCentre = 36;
  return MakeGrid({72, 126, 72}, [](Vec3i cell) -> uint8_t {
    const Vec2i from(cell.x - kCentre, cell.z - kCentre);
    const Vec2i away = glm::abs(from * 2 + 1) / 2;
    const int reach = std::max(away.x, away.y), depth = kOuter - reach;
    const int along = away.x > away.y ? cell.z : cell.x;
    if (depth < 0 || cell.y >= 124) return 0;
    if (depth >= kWall) return cell.y % 15 == 0 ? 7 : 0;
    if (cell.y >= 116 && depth < 2 && (along / 6) % 2 == 1) return 0;  // battlements

    // Carving: shallow relief of diamonds and rosettes in bands, flutes along the corners.
    const int band = cell.y % 30, u = (along + 3) % 12, v = band % 12;
    const bool inBand = band >= 2 && band < 14;
    const int diamond = std::abs(u - 6) + std::abs(v - 7);
    const bool rosette = inBand && (diamond == 4 || diamond == 5 || (u - 6) * (u - 6) + (v - 7) * (v - 7) < 3);
    const bool flute = std::min(away.x, away.y) > kOuter - 5 && (along % 3 == 0);
    if (depth == 0 && (rosette || flute)) return 0;

    // Arched windows in the plain bands.
    const int wu = (along + 3) % 12 - 6, wv = band - 17;
    const bool window = !inBand && std::abs(wu) <= 2 && wv >= 0 && (wv < 7 || wu * wu + (wv - 7) * (wv - 7) <= 5) &&
                        std::min(away.x, away.y) < kOuter - 6;
    if (window) return depth == 3 ? 85 : 0;

    if (depth == 1 && (rosette || flute)) return 33;
    const int course = cell.y / 2, brick = (along + course % 2 * 3) / 6;
    return 10 + Hash({brick, course, depth}) % 4;
  });
}

/// Folds a list into 48 bits, which a counter holds exactly, so that two builds can be told apart.
template <typename T>
double Fingerprint(const std::vector<T>& list) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const std::byte byte : std::as_bytes(std::span(list)))
    hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
  return static_cast<double>(hash >> 16);
}

void Build(benchmark::State& state, Grid (*make)()) {
  const auto [size, cells] = make();
  VoxelBuilder builder;
  for (auto _ : state) builder.Build(cells, size.x, size.y, size.z);
  const double triangles = builder.m_Triangles.size() / 3;
  state.counters["triangles"] = triangles;
  // In seconds; shown in nanoseconds.
  state.counters["time_per_triangle"] =
      benchmark::Counter(triangles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["vertex_hash"] = Fingerprint(builder.m_Vertex);
  state.counters["normal_hash"] = Fingerprint(builder.m_Normal);
  state.counters["colour_hash"] = Fingerprint(builder.m_Colors);
  state.counters["index_hash"] = Fingerprint(builder.m_Triangles);
}

/// The land view's build effect with the tower's mesh as every particle: a burst of small copies, drawn each frame for
/// the 1.5 s that it lasts, at 640 x 360, reading the pixels back. The aim, as the city's, is on the main thread less
/// its time inside the GL driver, where a software renderer draws: `frame_ms_max` and `frames_over_16ms`. The wall
/// clock's slowest frame and the driver's share are beside them. The first frame compiles the shaders.
void BuildEffect(benchmark::State& state) {
  const auto [size, cells] = Tower();
  VoxelBuilder builder;
  builder.Build(cells, size.x, size.y, size.z);
  const MeshPtr tower = Mesh::Make(ToBuildingMesh(builder.ToData(StandardPalette()), 0.04f));
  Screen::Open(true);
  Camera& camera = Object::Create("Camera").Add<Camera>();
  camera.object.SetPosition({0, 6, -14});
  camera.object.SetEulerAngles({15, 0, 0});
  // The land view's own effect, with the game's building material.
  auto& shapes = AddShapeBurst(Object::Create("Shapes"), -6);
  shapes.Stop();  // made outside a scene's building, it started as soon as it was added
  shapes.particles.clear();
  double slowest = 0, slowestWall = 0, slowestDriver = 0;
  int over = 0, frames = 0;
  size_t most = 0;
  for (auto _ : state) {
    if (state.range(0)) PlayShapes(shapes, tower);
    for (int frame = 0; frame < 90; ++frame) {
      const double driverBefore = gpu::DriverSeconds();
      const auto start = std::chrono::steady_clock::now();
      Runtime::Step(1.0f / 60);
      // Reading the pixels back makes a headless run draw; the read is in the time too.
      benchmark::DoNotOptimize(camera.RenderToImage({640, 360}));
      most = std::max(most, shapes.particles.size());
      const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const double driver = (gpu::DriverSeconds() - driverBefore) * 1000;
      slowest = std::max(slowest, wall - driver);
      slowestWall = std::max(slowestWall, wall);
      slowestDriver = std::max(slowestDriver, driver);
      over += wall - driver > 16;
      ++frames;
    }
  }
  state.counters["frame_ms_max"] = slowest;
  state.counters["frames_over_16ms"] = over;
  state.counters["wall_ms_max"] = slowestWall;
  state.counters["driver_ms_max"] = slowestDriver;
  state.counters["frames"] = frames;
  state.counters["copies_at_most"] = static_cast<double>(most);
  state.counters["tower_triangles"] = static_cast<double>(tower->Data().indices.size() / 3);
  Runtime::Shutdown();
  Screen::Close();
}
// 0 draws the same frames with no burst: what the picture and its reading back cost alone.
BENCHMARK(BuildEffect)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The yardstick for Build: looks at every cell and only counts.
void CountExposedFaces(benchmark::State& state, Grid (*make)()) {
  const Grid grid = make();
  const int w = grid.size.x, h = grid.size.y, d = grid.size.z;
  int faces = 0;
  for (auto _ : state) {
    faces = 0;
    const uint8_t* at = grid.cells.data();
    Bound(Vec3i(0), grid.size).ForEach([&](Vec3i cell) {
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

#define VORN_GRID(name)                                                \
  BENCHMARK_CAPTURE(Build, name, name)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(CountExposedFaces, name, name)->Unit(benchmark::kMillisecond)
VORN_GRID(Tower);
VORN_GRID(Noise);
VORN_GRID(Sponge);
VORN_GRID(Statue);
VORN_GRID(Landscape);
VORN_GRID(CarvedTower);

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
  const auto drawAndRemesh = [&](auto&& take) {
    layer.DrawBox({12, 15, 0, 1, 1, 1}, colour ^= 1);
    for (const KdNode* leaf : layer.m_DirtyNode) take(mesher.Build(layer, *leaf));
    layer.Ready(false);
  };
  for (auto _ : state) drawAndRemesh([](const MeshData& mesh) { benchmark::DoNotOptimize(MeshData(mesh)); });
  // Once more, untimed and whatever the count of runs, to tell two meshers' output apart.
  colour = 1;
  drawAndRemesh([](const MeshData&) {});
  std::vector<uint64_t> hashes;
  drawAndRemesh([&](const MeshData& mesh) {
    for (const double part : {Fingerprint(mesh.positions), Fingerprint(mesh.normals), Fingerprint(mesh.uvs),
                              Fingerprint(mesh.colors), Fingerprint(mesh.indices)}) {
      hashes.push_back(static_cast<uint64_t>(part));
    }
  });
  state.counters["mesh_hash"] = Fingerprint(hashes);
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
