/*
 * Paints a cafe and four props as coloured boxes in a voxel grid and turns them into stored mesh
 * data. A Model starts with zeroed cells, the painters write their boxes into it, and Finish hands
 * the cells to a VoxelBuilder. Where boxes overlap the later one wins, so walls come before
 * openings and large shapes before their details. CafeModel runs several painters on one grid,
 * while PropModel picks a single painter by number.
 */
#include "scenes/voxel/voxel_models.h"

#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

constexpr uint8_t kTrim = VoxelColor(Ramp::Snow, 0);
constexpr uint8_t kIron = VoxelColor(Ramp::Slate, 3);
constexpr uint8_t kLamplight = Glowing(VoxelColor(Ramp::Orange, 1));

/// A grid that is painted box over box.
struct Model {
  Bound grid;
  // Sized from `grid`, which therefore has to be declared before it.
  Bytes cells = Bytes(grid.Volume());

  void Box(const Bound& box, uint8_t colour) {
    // Cells outside the grid are dropped, so a shape that is too large is cut off at the edge
    // instead of writing out of range.
    box.Clipped(grid).ForEach([&](Vec3i cell) { cells[grid.IndexOf(cell)] = colour; });
  }
  OptimizedVoxelData Finish() const {
    VoxelBuilder builder;
    builder.Build(cells, grid.Size().x, grid.Size().y, grid.Size().z);
    return builder.ToData(StandardPalette());
  }
};

// Each of these stands on `at`, the middle of its foot.

void PottedTree(Model& model, Vec3i at) {
  model.Box(Bound(-2, 0, -2, 4, 3, 4).Moved(at), VoxelColor(Ramp::Terracotta));
  model.Box(Bound(-3, 3, -3, 6, 1, 6).Moved(at), VoxelColor(Ramp::Terracotta, 1));
  model.Box(Bound(-1, 4, -1, 2, 5, 2).Moved(at), VoxelColor(Ramp::Wood));
  model.Box(Bound(-4, 9, -4, 8, 4, 8).Moved(at), VoxelColor(Ramp::Hedge, 1));
  model.Box(Bound(-3, 13, -3, 6, 3, 6).Moved(at), VoxelColor(Ramp::Hedge, 0));
  model.Box(Bound(-2, 16, -2, 4, 1, 4).Moved(at), VoxelColor(Ramp::Grass));
}

void Lantern(Model& model, Vec3i at) {
  model.Box(Bound(-2, 0, -2, 4, 2, 4).Moved(at), kIron);
  model.Box(Bound(-1, 2, -1, 2, 22, 2).Moved(at), kIron);
  // Replaces part of the post, which fills y 2 to 23: the lamp takes rows 18 to 21 and the cap row
  // 22.
  model.Box(Bound(-2, 18, -2, 4, 4, 4).Moved(at), kLamplight);
  model.Box(Bound(-3, 22, -3, 6, 1, 6).Moved(at), kIron);
}

void Bench(Model& model, Vec3i at) {
  for (const int x : {-5, 4}) model.Box(Bound(x, 0, -2, 1, 3, 4).Moved(at), kIron);
  for (const int x : {-5, 4}) model.Box(Bound(x, 3, 1, 1, 3, 1).Moved(at), kIron);
  model.Box(Bound(-6, 3, -2, 12, 1, 4).Moved(at), VoxelColor(Ramp::Wood, 1));
  model.Box(Bound(-6, 5, 1, 12, 2, 1).Moved(at), VoxelColor(Ramp::Wood, 0));
}

void Flag(Model& model, Vec3i at) {
  model.Box(Bound(-1, 0, -1, 3, 1, 3).Moved(at), kIron);
  model.Box(Bound(0, 1, 0, 1, 20, 1).Moved(at), kTrim);
  model.Box(Bound(0, 21, 0, 1, 1, 1).Moved(at), VoxelColor(Ramp::Gold));
  // The cloth loses a voxel above and below at every second column: x 0 covers y 13 to 19, and x 7
  // only y 16, since 7 / 2 is 3 and 7 - 3 * 2 is 1.
  for (int x = 0; x < 8; ++x)
    model.Box(Bound(1 + x, 13 + x / 2, 0, 1, 7 - x / 2 * 2, 1).Moved(at), VoxelColor(Ramp::Red));
}

/// A framed pane set into a wall. `frame` is one voxel thick and lies against the wall, which is one step `inward`.
void Window(Model& model, const Bound& frame, Vec3i inward, uint8_t glass) {
  // The rim is 1 along the wall and 0 through it: an inward of (0, 0, 1) gives (1, 1, 0), so the
  // pane is narrower and lower than the frame but just as thick.
  const Vec3i rim = 1 - glm::abs(inward);
  const Bound pane = Bound::FromCorners(frame.min + rim, frame.max - rim);
  model.Box(frame, kTrim);
  // Reopens the frame, so that the glass one step further in can be seen.
  model.Box(pane, 0);
  model.Box(pane.Moved(inward), glass);
  Bound bar = pane;
  bar.min.y = bar.max.y = pane.max.y - 3;
  model.Box(bar, kTrim);
}

void CafeWalls(Model& model) {
  model.Box({10, 2, 18, 48, 22, 36}, VoxelColor(Ramp::Mint, 3));
  model.Box({9, 2, 17, 50, 2, 38}, VoxelColor(Ramp::Concrete));
  model.Box({10, 24, 18, 48, 18, 36}, VoxelColor(Ramp::Brick, 1));
  for (const int y : {23, 41}) model.Box({9, y, 17, 50, 1, 38}, kTrim);

  model.Box({47, 42, 40, 5, 17, 5}, VoxelColor(Ramp::Brick, 3));
  model.Box({46, 59, 39, 7, 1, 7}, kTrim);
  // Each layer is one voxel higher, and shorter by one at either end in x and by two in z: from 54
  // by 42 at y 42 to 36 by 6 at y 51.
  for (int step = 0; step < 10; ++step) {
    model.Box({7 + step, 42 + step, 15 + step * 2, 54 - step * 2, 1, 42 - step * 4},
              VoxelColor(Ramp::Teal, 2 + step % 2));
  }
}

// Needs the walls to be painted already, because the glass replaces their voxels. They fill x 10
// to 57 and z 18 to 53, so the frames lie just outside, at 9 and 58 or 17 and 54.
void CafeOpenings(Model& model) {
  constexpr uint8_t kDarkGlass = VoxelColor(Ramp::Glass, 3);
  for (const auto [z, inward] : {std::pair(17, 1), std::pair(54, -1)}) {
    for (const int x : {14, 29, 44})
      Window(model, {x, 27, z, 10, 12, 1}, {0, 0, inward}, x == 44 ? kDarkGlass : kLamplight);
  }
  for (const auto [x, inward] : {std::pair(9, 1), std::pair(58, -1)}) {
    for (const int z : {23, 39}) {
      Window(model, {x, 27, z, 1, 12, 10}, {inward, 0, 0}, z == 39 ? kDarkGlass : kLamplight);
      Window(model, {x, 7, z, 1, 12, 10}, {inward, 0, 0}, kLamplight);
    }
  }
  for (const int x : {14, 29, 44}) {
    model.Box({x, 25, 15, 10, 2, 3}, VoxelColor(Ramp::Hedge, 1));
    for (int bloom = 0; bloom < 3; ++bloom) model.Box({x + 1 + bloom * 3, 27, 15, 2, 1, 1}, VoxelColor(Ramp::Pink));
  }

  Window(model, {14, 5, 17, 25, 12, 1}, {0, 0, 1}, kLamplight);
  Window(model, {44, 1, 17, 10, 17, 1}, {0, 0, 1}, VoxelColor(Ramp::Teal, 3));
  model.Box({45, 15, 18, 8, 2, 1}, kLamplight);
  model.Box({46, 8, 17, 1, 2, 1}, VoxelColor(Ramp::Gold));
  // Nine stripes of three voxels span x 13 to 39, one more on each side than the shop window. Each
  // step comes down by one and forward by two.
  for (int stripe = 0; stripe < 9; ++stripe) {
    const uint8_t cloth = stripe % 2 ? kTrim : VoxelColor(Ramp::Red);
    for (int step = 0; step < 3; ++step) model.Box({13 + stripe * 3, 20 - step, 16 - step * 2, 3, 1, 2}, cloth);
  }
}

}  // namespace

OptimizedVoxelData CafeModel() {
  Model model{{0, 0, 0, 72, 60, 64}};
  model.Box({0, 0, 0, 72, 1, 64}, VoxelColor(Ramp::Concrete, 1));
  model.Box({1, 1, 1, 70, 1, 62}, VoxelColor(Ramp::Paving));
  CafeWalls(model);
  CafeOpenings(model);
  PottedTree(model, {6, 2, 8});
  PottedTree(model, {65, 2, 56});
  Bench(model, {26, 2, 10});
  Lantern(model, {65, 2, 7});
  return model.Finish();
}

OptimizedVoxelData PropModel(int propID) {
  static constexpr std::array<void (*)(Model&, Vec3i), kPropCount> kProps = {PottedTree, Lantern, Bench, Flag};
  Model model{{-10, 0, -10, 20, 24, 20}};
  // The order of kProps has to agree with kLanternProp and kBenchProp. A number outside 1 to
  // kPropCount makes at() throw.
  kProps.at(propID - 1)(model, {});
  return model.Finish();
}

}  // namespace vorn
