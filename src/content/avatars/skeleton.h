#pragma once

#include <string_view>

#include "platform/render/mesh.h"

/// The one skeleton of all avatars. It stands on the origin and faces +z with its arms hanging.
namespace vorn::skeleton {

/// Parents come first, and a right limb follows its left twin.
enum Bone : uint8_t {
  kRoot,
  kHips,
  kChest,
  kCape,  ///< Whatever hangs down the back.
  kHead,
  kEyes,
  kSmilingEyes,
  kOpenMouth,
  kTail,  ///< Hair that hangs behind.
  kTuft,  ///< Whatever stands on the crown.
  kArm,
  kRightArm,
  kForearm,
  kRightForearm,
  kThigh,
  kRightThigh,
  kShin,
  kRightShin,
  kFoot,
  kRightFoot,
  kBoneCount,
};

inline constexpr int kLeft = 0, kRightSide = 1;
constexpr float SignOf(int side) { return side == kLeft ? -1 : 1; }

/// The scale at which avatars walk the city.
inline constexpr float kCityScale = 0.33f;
/// Joints of the right side.
inline constexpr Vec3 kShoulder{0.265f, 0.93f, 0}, kHipJoint{0.115f, 0.59f, 0};
inline constexpr float kUpperArm = 0.2f, kLowerArm = 0.2f, kUpperLeg = 0.25f, kLowerLeg = 0.24f;
inline constexpr float kAnkleHeight = kHipJoint.y - kUpperLeg - kLowerLeg;
/// The flat front of the head, and the heights of what is drawn on it.
inline constexpr float kFaceZ = 0.33f, kEyeHeight = 1.28f, kMouthHeight = 1.185f;
/// The rest scale of features that only an expression brings out.
inline constexpr float kTucked = 0.01f;

struct Joint {
  std::string_view name;
  Bone parent;
  Vec3 position;  ///< From the origin.
  float restScale = 1;
};
const Joint& JointOf(int bone);

/// How one body departs from the common measure.
struct Physique {
  float girth = 1;
  float headSize = 1;

  /// Where a point that follows `bone` lies on this body.
  Vec3 Shape(int bone, Vec3 point) const;
  /// From the bone's parent.
  Vec3 LocalPosition(int bone) const;
  /// Shapes a mesh that was modelled to the common measure, and gives it its bind poses.
  MeshPtr Fit(MeshData mesh) const;
};

}  // namespace vorn::skeleton
