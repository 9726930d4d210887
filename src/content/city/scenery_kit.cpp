/*
 * Collects shapes in six models and obstacles in a list, then turns them into one SceneryModel. At
 * places both, and Mirrored and Walls are built on it. Finish comes last, because it moves the
 * result out of the kit.
 */
#include "content/city/scenery_kit.h"

namespace vorn {

SceneryKit::SceneryKit() {
  for (Model* model : Models()) model->groundLevel = 0;
}

void SceneryKit::Obstacle(Vec3 base, Vec3 size) {
  finished.obstacles.push_back(Bounds::FromCenter(base + kUp * size.y / 2.0f, size).Transformed(transform));
}

void SceneryKit::RoundObstacle(Vec3 base, float radius, float height) {
  // A cross and a square: their corners stand out of the circle by an eighth of its radius at most, and the corners
  // between them lie a fourteenth of it inside.
  constexpr float kArm = 0.5f, kSquare = 0.78f;
  const float width = 2 * radius;
  Obstacle(base, {width, height, width * kArm});
  Obstacle(base, {width * kArm, height, width});
  Obstacle(base, {width * kSquare, height, width * kSquare});
}

void SceneryKit::Solid(Vec3 base, Vec3 size, Paint paint) {
  body.Box(base, size, paint);
  Obstacle(base, size);
}

void SceneryKit::LightPool(Vec3 center, float radius, float strength) {
  constexpr Color kLampLight = Color::Hex(0x8A6A34);
  constexpr int kSides = 10;
  // Six ground coats up, to lie over painted ground.
  const Vec3 middle = center + kUp * 6.0f * kGroundCoat;
  const auto rim = [&](int i) { return middle + Euler(0, 360.0f * i / kSides, 0) * kForward * radius; };
  for (int i = 0; i < kSides; ++i) {
    light.Polygon(std::array{rim(i), rim(i + 1), middle}, kBlack);
    // The middle is the last vertex added, and it alone gets a glow; the rim stays black, so the
    // light fades outwards.
    light.Data().glows.back() = kLampLight.Shaded(strength);
  }
}

void SceneryKit::At(Vec3 position, float turn, const std::function<void()>& build, Vec3 scale) {
  // Obstacles read `transform`, whereas each model keeps its own placing. Both must be moved
  // alike, and `transform` put back afterwards.
  const Mat4 outer = std::exchange(transform, transform * Compose(position, Euler(0, turn, 0), scale));
  std::function<void()> nested = build;
  for (Model* model : Models())
    nested = [=, inner = std::move(nested)] { model->At(position, kUp * turn, scale, inner); };
  nested();
  transform = outer;
}

void SceneryKit::Mirrored(const std::function<void()>& build) {
  build();
  At({}, 0, build, {-1, 1, 1});
}

void SceneryKit::Walls(Vec3 base, Vec2 plan, const std::function<void(int, float)>& build) {
  for (int side = 0; side < 4; ++side) {
    const float turn = 90.0f * side;
    // A plan of {2.3, 2.2} puts the front 1.112 out and 2.3 wide, the left wall 1.162 out and 2.2
    // wide.
    const Vec3 out = Euler(0, turn, 0) * -kForward * (plan[1 - side % 2] / 2 + kCoat);
    At(base + out, turn, [&] { build(side, plan[side % 2]); });
  }
}

SceneryModel SceneryKit::Finish() {
  using enum SceneryModel::Surface;
  const auto take = [&](Model& model, SceneryModel::Part part) {
    // An unused model yields no part.
    if (model.Data().indices.empty()) return;
    part.mesh = model.Finish();
    finished.parts.push_back(std::move(part));
  };
  const Detail outline = minor ? Detail::Coarse : Detail::None;
  take(body, {.castsShadows = true, .detail = outline});
  take(trim, {.detail = outline});
  take(small, {.castsShadows = true, .detail = Detail::Fine});
  take(fine, {.detail = Detail::Fine});
  take(water, {.surface = Water});
  take(light, {.surface = LightPool});
  return std::move(finished);
}

}  // namespace vorn
