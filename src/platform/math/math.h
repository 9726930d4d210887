#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. A triangle faces whoever sees its corners run clockwise.
// Angles are in degrees, and Euler angles apply about z, then x, then y.
namespace vorn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Mat4 = glm::mat4;  ///< The identity by default.
using Quat = glm::quat;  ///< The identity by default. Its constructor takes w first.

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `t` is clamped to 0..1, and 1 gives exactly `to`. For numbers, vectors and colours.
template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
  return t >= 1 ? to : from + (to - from) * std::max(t, 0.0f);
}
/// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Eases in and out of 0..1.
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `value` bouncing between 0 and `length`.
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
/// The part of `v` in the ground plane: its height dropped.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Smooth 2D noise, about 0..1 (glm's Perlin noise, whose range is about -1..1, moved up and halved). It is 0.5 at
/// whole-number points.
float PerlinNoise(float x, float y);

/// Never overshoots.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
/// 0 to 180.
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// Each in [0, 360), and exact at quarter turns. At a pitch of 90 or 270, z is 0.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z into `forward`, keeping +y as near to `up` as it can. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// These take the short way round, with `t` clamped to 0..1.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// 0 to 180.
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

}  // namespace vorn
