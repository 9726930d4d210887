// The personal world's two heavy steps: the world's thumbnail, and the pets' walkable surface on a theme with a
// building of the largest size on each of its six plots.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/my_world/my_world_models.h"
#include "personal_world/my_world_theme.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"
#include "scenes/catalogue.h"
#include "scenes/my_world/my_world_scene.h"
#include "support/temp_folder.h"
#include "voxel/palette.h"
#include "voxel/voxel_builder.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

/// A tower of the largest size a player makes, 4 x 8 x 4 units: walls with rows of windows in two colours, a slab at
/// each floor and a stepped roof.
Bytes LargestBuilding() {
  constexpr Vec3i kSize{100, 200, 100};
  Bytes cells(static_cast<size_t>(kSize.x) * kSize.y * kSize.z);
  const auto paint = [&](Vec3i from, Vec3i to, uint8_t colour) {
    for (int y = from.y; y < to.y; ++y)
      for (int z = from.z; z < to.z; ++z)
        for (int x = from.x; x < to.x; ++x) cells[DenseIndex({x, y, z}, kSize)] = colour;
  };
  paint({0, 0, 0}, {100, 180, 100}, VoxelColor(Ramp::Brick, 2));
  paint({3, 1, 3}, {97, 180, 97}, 0);
  for (int floor = 0; floor < 9; ++floor) {
    const int base = floor * 20;
    paint({0, base, 0}, {100, base + 2, 100}, VoxelColor(Ramp::Cream, 1));
    for (int window = 0; window < 9; ++window) {
      const int at = 6 + window * 10;
      const uint8_t pane = VoxelColor((window + floor) % 2 ? Ramp::Glass : Ramp::Sky, 2);
      paint({at, base + 6, 0}, {at + 6, base + 16, 3}, pane);
      paint({at, base + 6, 97}, {at + 6, base + 16, 100}, pane);
      paint({0, base + 6, at}, {3, base + 16, at + 6}, pane);
      paint({97, base + 6, at}, {100, base + 16, at + 6}, pane);
    }
  }
  for (int step = 0; step < 4; ++step) {
    paint({step * 8, 180 + step * 5, step * 8}, {100 - step * 8, 185 + step * 5, 100 - step * 8},
          VoxelColor(Ramp::RoofTile, step % 3));
  }
  VoxelBuilder builder;
  builder.Build(cells, kSize.x, kSize.y, kSize.z);
  return builder.ToData(StandardPalette()).Serialize();
}

double LoadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

/// Opens a screen without a window and gives a picture of a diorama, as its thumbnail camera would render it.
std::optional<Image> RenderedDiorama(benchmark::State& state) {
  try {
    Screen::Open(true);
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return std::nullopt;
  }
  Log::SetTerminalLevel(LogLevel::Warning);
  const SpritePtr card = MyWorldPostcards(Object::Create("Screen"))[0];
  Graphics::FinishPictures();
  return card->texture->ReadPixels();
}

/// The capture's work after the render: with the background, a copy and the PNG; without, the comparison too.
void Thumbnail(benchmark::State& state) {
  const TempFolder profile;
  Device::Configure({.dataFolder = profile.path, .headless = true});
  const std::optional<Image> world = RenderedDiorama(state);
  if (!world) return;
  const bool withBackground = state.range(0) == 1;
  const Image background(world->Width(), world->Height(), world->At(0, world->Height() - 1));
  size_t bytes = 0;
  for (auto _ : state) bytes = ComposeThumbnail(withBackground ? nullptr : &background, *world).size();
  state.counters["png_kb"] = static_cast<double>(bytes) / 1024;
  state.counters["width"] = world->Width();
  state.counters["height"] = world->Height();
  state.counters["load_1min"] = LoadAverage();
  Runtime::Shutdown();
  Screen::Close();
}

/// The bake's build at the end of the frame, on each theme with a 4 x 8 x 4 tower on all six plots.
void Bake(benchmark::State& state) {
  const TempFolder profile;
  Device::Configure({.dataFolder = profile.path, .headless = true});
  Log::SetTerminalLevel(LogLevel::Error);
  RegisterCatalogue();
  const int look = static_cast<int>(state.range(0));
  const std::vector<Template> themes = MyWorldThemeTemplates(look == 3);
  if (!Instantiate(themes.at(look == 3 ? 0 : look))) return state.SkipWithError("The theme was not made");
  // The surface walks round the buildings' meshes, as it does round a player's upload.
  static const Bytes tower = LargestBuilding();
  for (int slot = 0; slot < kMyWorldSlotsPerType; ++slot) {
    const Ref copy = Instantiate(VornVoxelObject::kTemplate, {.position = MyWorldSlotPosition(slot)});
    if (!copy || !copy->Get<VornVoxelObject>()->Load(tower)) return state.SkipWithError("A building was not made");
  }
  Object& holder = Object::Create("Surface");
  auto& surface = holder.Add<NavMeshSurface>();
  surface.center = {0, 4, 0};
  surface.size = {2 * kMyWorldHalfSide + 2, 12, 2 * kMyWorldHalfSide + 2};
  surface.layers = Layers::Mask("VornTile", "StaticObject", "VoxelObject");
  Runtime::Step(1.0f / 60);
  for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
  state.counters["triangles"] = static_cast<double>(Physics::SolidTriangles(surface.WorldBox()).size() / 3);
  state.counters["load_1min"] = LoadAverage();
  if (!surface.HasData()) state.SkipWithError("Nothing walkable was built");
  Runtime::Shutdown();
}

// 0: without the background (two renders compared), 1: with it, as the world's thumbnail is made.
BENCHMARK(Thumbnail)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(3);
// The four themes: Amusement Park, City Street, Campground, Townhouse.
BENCHMARK(Bake)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
