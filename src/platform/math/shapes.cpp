/*
 * Tests rays against boxes and planes, and boxes against a frustum, whose six inward planes are
 * read from a world-to-clip matrix such as the projections here help to make.
 */
#include "platform/math/shapes.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vorn {

std::optional<float> Bounds::Raycast(const Ray& ray) const {
  if (Empty()) return std::nullopt;
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      // A ray parallel to these faces never crosses them, and dividing by zero could give NaN.
      if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
    // `enter` starts at 0, so a box behind the ray fails: its `leave` is negative.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  Vec3 size;
  // Each column adds its absolute reach: a quarter turn about z makes a 4 by 2 box 2 by 4.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * (max[axis] - min[axis]);
  return FromCenter(TransformPoint(matrix, Center()), size);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  // From behind the plane both signs flip, so either side can hit: -6 / -1 is 6.
  const float approach = -glm::dot(normal, ray.direction);
  if (std::abs(approach) < 1e-7f) return std::nullopt;
  const float distance = DistanceTo(ray.origin) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  Frustum frustum;
  for (int i = 0; i < 6; ++i) {
    // Clip space keeps -w <= x <= w, so w + x >= 0 is the left plane and w - x >= 0 the right.
    const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 == 0 ? 1.0f : -1.0f);
    const float length = glm::length(Vec3(plane));
    frustum.planes[i] = {Vec3(plane) / length, plane.w / length};
  }
  return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  const Vec3 center = bounds.Center();
  const Vec3 extents = bounds.max - center;
  return std::ranges::none_of(planes, [&](const Plane& plane) {
    // The dot product is the box's reach along the normal; a centre farther out than that leaves
    // no corner inside.
    return plane.DistanceTo(center) < -glm::dot(glm::abs(plane.normal), extents);
  });
}

Mat4 Perspective(float verticalDegrees, float aspect, float nearClip, float farClip) {
  return glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, nearClip, farClip);
}

Mat4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip) {
  return glm::orthoLH_NO(left, right, bottom, top, nearClip, farClip);
}

}  // namespace vorn
