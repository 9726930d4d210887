#pragma once

#include <array>
#include <limits>
#include <optional>

#include "platform/math/math.h"

namespace vorn {

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty and grows round what it is given.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return Empty() ? Vec3() : max - min; }

  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// Faces count as inside.
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  /// The distance at which the ray enters; 0 from inside.
  std::optional<float> Raycast(const Ray& ray) const;
  /// The smallest box round this one after the transform.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Plane {
  Vec3 normal = kUp;
  float offset = 0;

  static Plane Through(Vec3 point, Vec3 normal) { return {normal, -glm::dot(normal, point)}; }
  /// Positive on the normal's side.
  float DistanceTo(Vec3 point) const { return glm::dot(normal, point) + offset; }
  /// Nothing when the ray runs alongside or away.
  std::optional<float> Raycast(const Ray& ray) const;
};

/// What a camera sees.
struct Frustum {
  std::array<Plane, 6> planes;  ///< Left, right, bottom, top, near, far; normals point inward.

  static Frustum FromMatrix(const Mat4& worldToClip);
  /// May be true for a box just outside a corner; never false for one that shows.
  bool Intersects(const Bounds& bounds) const;
};

/// Projections for a view that looks along +z, into OpenGL's clip space.
Mat4 Perspective(float verticalDegrees, float aspect, float nearClip, float farClip);
Mat4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

}  // namespace vorn
