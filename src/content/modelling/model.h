#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/render/mesh.h"

namespace vorn {

/// A surface's colour, and the light it gives off at night.
struct Paint {
  Paint(Color surface, Color atNight = kBlack) : color(surface), glow(atNight) {}

  Color color;
  Color glow;
};

/// A level cut through a smooth solid.
struct Contour {
  float y = 0;
  Vec2 radii;  ///< Along x and z.
  float z = 0;
  /// Of the solid from here on up.
  std::optional<Color> color;
};

/// Builds one mesh of coloured solids for Material::Default(). A solid is placed by `base`, the middle of its
/// underside, so things stack by adding heights. Its sides darken toward the foot, so that shapes read without shadows.
///
///     Model bench;
///     bench.Mirrored([&] { bench.Box({0.2f, 0, 0}, {0.03f, 0.12f, 0.15f}, palette::kSlate); });
///     bench.SoftBox({0, 0.12f, 0}, {0.5f, 0.03f, 0.18f}, 0.01f, palette::kWood);
///     object.Add<MeshRenderer>(bench.Finish());
class Model {
 public:
  /// Brightness at the foot of a solid's sides.
  float footShade = 0.84f;
  /// Off for what stands on the ground and is never seen from below.
  bool undersides = true;
  /// A level underside at or below this height is left out in any case.
  float groundLevel = std::numeric_limits<float>::lowest();
  /// If 0 or more, what is added from now on follows this bone.
  int bone = -1;

  Model& Box(Vec3 base, Vec3 size, Paint paint);
  /// A box with its edges cut off: 44 triangles in place of 12, for what is seen close up.
  Model& SoftBox(Vec3 base, Vec3 size, float bevel, Paint paint);
  /// A box whose top is `topSize` (x, z), moved by `topShift`: a roof, a ramp, a pyramid.
  Model& Taper(Vec3 base, Vec3 size, Vec2 topSize, Paint paint, Vec2 topShift = {});
  Model& Cylinder(Vec3 base, float radius, float height, Paint paint, int sides = 8);
  Model& Cone(Vec3 base, float radius, float topRadius, float height, Paint paint, int sides = 8);
  /// Faceted, and placed by its centre.
  Model& Ball(Vec3 center, Vec3 radii, Paint paint, int sides = 8);
  /// Smoothly shaded through `contours`, lowest first. A `squareness` of 0 is round, and 1 would be a box.
  Model& Turned(Vec3 base, const std::vector<Contour>& contours, Paint paint, int sides = 8, float squareness = 0);
  /// A smooth Ball.
  Model& Orb(Vec3 center, Vec3 radii, Paint paint, int sides = 8);
  /// A square bar between two points.
  Model& Beam(Vec3 from, Vec3 to, float thickness, Paint paint);
  /// Joins level rings of equally many corners, lowest first and each clockwise from above, and closes both ends.
  Model& Loft(std::span<const std::vector<Vec3>> rings, Paint paint);
  /// Flat and facing up: paint on the ground.
  Model& Patch(Vec3 center, Vec2 size, Paint paint);
  /// Flat and facing -z: a window, a sign, an eye.
  Model& Decal(Vec3 center, Vec2 size, Paint paint);
  /// A round Decal.
  Model& Oval(Vec3 center, Vec2 radii, Paint paint, int sides = 8);
  /// Flat and convex, with its corners clockwise as seen. `shades` holds a brightness for each, or nothing.
  Model& Polygon(std::span<const Vec3> corners, Paint paint, std::span<const float> shades = {});

  /// What `build` adds is scaled, turned and then moved. These nest.
  Model& At(Vec3 position, Vec3 eulerDegrees, Vec3 scale, const std::function<void()>& build);
  Model& At(Vec3 position, Vec3 eulerDegrees, const std::function<void()>& build) {
    return At(position, eulerDegrees, Vec3(1), build);
  }
  /// What `build` adds, and its mirror image across x = 0.
  Model& Mirrored(const std::function<void()>& build);
  /// What `build` adds, `count` times round the y axis.
  Model& Around(int count, const std::function<void(int index)>& build);

  MeshData& Data() { return data; }
  /// Leaves the model empty.
  MeshPtr Finish() { return Mesh::Make(std::exchange(data, {})); }

 private:
  /// Gives the vertices from `first` on to `bone`.
  void Skin(size_t first);

  MeshData data;
  Mat4 transform;
};

}  // namespace vorn
