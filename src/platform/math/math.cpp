/*
 * Scalar, vector and rotation helpers over glm that also answer for zero lengths, parallel
 * directions and quaternions of opposite sign. Repeat wraps the angles, and Normalized turns a
 * vector too short to have a direction into zero, which AngleAxis and LookRotation then test for.
 */
#include "platform/math/math.h"

#include <glm/gtc/noise.hpp>

namespace vorn {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
  // The test for 0 guards the division when maxStep is negative.
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// Degrees in [0, 360). Float quaternions miss a whole degree by a hair, which callers that truncate would magnify.
float ReadableAngle(double radians) {
  constexpr double kSnap = 1e-3;
  double degrees = glm::degrees(radians);
  if (std::abs(degrees - std::round(degrees)) < kSnap) degrees = std::round(degrees);
  return Repeat(static_cast<float>(degrees), 360) + 0.0f;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Crossing with a nearly parallel axis would leave almost nothing to normalize, so a steep
  // direction is crossed with kRight.
  return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

}  // namespace

float PerlinNoise(float x, float y) { return (glm::perlin(Vec2(x, y)) + 1) / 2; }

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // -90 in 360 gives 270. A tiny negative value can round up to `length` itself, and a length of 0
  // gives NaN; both become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float maxLength) { return MoveTowards(Vec3(), vector, maxLength); }

float Angle(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }
bool IsFinite(Quat rotation) { return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w); }

Quat Euler(Vec3 degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
  return Quat(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
              glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The horizontal part of the forward axis. Near 0, yaw and roll turn about the same line, so
  // roll is set to 0 and yaw takes the whole turn.
  const double level = std::hypot(m[2].x, m[2].z);
  const float pitch = ReadableAngle(std::atan2(-m[2].y, level));
  if (level < kTiny) return {pitch, ReadableAngle(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, ReadableAngle(std::atan2(m[2].x, m[2].z)), ReadableAngle(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward`, or one of them is zero, so `up` cannot settle the roll.
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const Vec3 axis = glm::cross(a, b);
  if (glm::length(axis) > kTiny) return AngleAxis(Angle(a, b), axis);
  // Opposite directions have no single axis between them, so this makes a half turn about one
  // perpendicular to `a`.
  return glm::dot(a, b) < 0 ? AngleAxis(180, glm::cross(AnyPerpendicular(a), a)) : Quat();
}

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign blends along the
  // shorter way.
  return glm::normalize(from * (1 - Clamp01(t)) + (glm::dot(from, to) < 0 ? -to : to) * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) { return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // w is the cosine of half the turn, and its absolute value keeps the result within 0 to 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scales first, then rotates, then moves.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vorn
