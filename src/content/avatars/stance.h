#pragma once

#include "content/avatars/skeleton.h"
#include "content/modelling/motion.h"

namespace vorn {

/// An avatar's whole pose, as an animator thinks of it: where the hips, hands and feet are. Elbows and knees follow,
/// so a foot that is left alone stays planted. Pairs are left, then right, and their x counts outward.
/// Turns are Euler angles: +x bows, +y turns right, +z leans left.
struct Stance {
  static constexpr Vec3 kHanging{0.1f, -0.375f, 0.02f};
  static constexpr Vec3 kOnHip{0.03f, -0.25f, 0.05f};

  /// Of the whole figure, feet and all; it turns about the hips.
  Vec3 shift, spin;
  Vec3 hips;
  Vec3 hipsTurn, chestTurn, headTurn;
  /// From the shoulder, turning with the chest. An arm reaches 0.4.
  std::array<Vec3, 2> hands{kHanging, kHanging};
  /// Which way the elbows point.
  std::array<Vec3, 2> elbows{Vec3(0.5f, -0.4f, -1), Vec3(0.5f, -0.4f, -1)};
  /// From where they stand at rest.
  std::array<Vec3, 2> feet;
  /// +x points the toes down, +y out.
  std::array<Vec3, 2> feetTurn;
  /// Above 0 the figure is taller and thinner.
  float stretch = 0;

  /// From 0 to 1.
  float blink = 0, smile = 0, mouth = 0;
  /// Degrees by which hair and capes fly out behind.
  float wind = 0;

  void Hands(Vec3 both) { hands = {both, both}; }
  void Elbows(Vec3 both) { elbows = {both, both}; }
  void Feet(Vec3 both) { feet = {both, both}; }
  void Akimbo(int side);
  /// Swaps left and right.
  void Mirror();
  /// Goes `t` of the way to another.
  void Blend(const Stance& to, float t);
};

/// Poses the figure for a phase from 0 to 1. Hair and capes trail behind the motion by themselves.
using Choreography = std::function<void(Stance&, float phase)>;
std::shared_ptr<AnimationClip> MakeAvatarMotion(std::string name, float seconds, bool loop, const Choreography& pose);

/// For choreographies, which count in turns or beats.
namespace rhythm {

inline float Sin(float turns) { return std::sin(2 * kPi * turns); }
inline float Cos(float turns) { return std::cos(2 * kPi * turns); }
/// 0 on each whole number, and 1 halfway between.
inline float Hop(float beats) { return std::abs(std::sin(kPi * beats)); }
/// Eases from 0 to 1 between the two.
inline float Ease(float from, float to, float at) { return SmoothStep(InverseLerp(from, to, at)); }
/// Rises from 0 to 1 and back between the two.
inline float Bump(float from, float to, float at) { return Hop(InverseLerp(from, to, at)); }

}  // namespace rhythm

}  // namespace vorn
