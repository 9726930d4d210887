/*
 * Holds the resting skeleton and fits meshes to bodies of other proportions. Shape moves a point
 * by the rule of the bone it follows. LocalPosition and Fit both go through Shape, so joints,
 * vertices and bind poses agree for one Physique.
 */
#include "content/avatars/skeleton.h"

namespace vorn::skeleton {
namespace {

constexpr Vec3 Limb(Vec3 joint, int side, float below = 0) {
  return {joint.x * SignOf(side), joint.y - below, joint.z};
}

// Entries must stand in the order of Bone, since JointOf uses the bone as an index. The positions
// are absolute: the left shin is at (-0.115, 0.34, 0).
constexpr Joint kJoints[kBoneCount] = {
    {"Rig", kRoot, {0, 0, 0}},
    {"Hips", kRoot, {0, kHipJoint.y, 0}},
    {"Chest", kHips, {0, 0.64f, 0}},
    {"Cape", kChest, {0, 0.97f, -0.17f}},
    {"Neck", kChest, {0, 1.02f, 0}},
    {"Eyes", kHead, {0, kEyeHeight, kFaceZ}},
    {"SmilingEyes", kHead, {0, kEyeHeight, kFaceZ}, kTucked},
    {"OpenMouth", kHead, {0, kMouthHeight, kFaceZ}, kTucked},
    {"Tail", kHead, {0, 1.5f, -0.2f}},
    {"Tuft", kHead, {0, 1.74f, 0}},
    {"LeftArm", kChest, Limb(kShoulder, kLeft)},
    {"RightArm", kChest, Limb(kShoulder, kRightSide)},
    {"LeftForearm", kArm, Limb(kShoulder, kLeft, kUpperArm)},
    {"RightForearm", kRightArm, Limb(kShoulder, kRightSide, kUpperArm)},
    {"LeftThigh", kHips, Limb(kHipJoint, kLeft)},
    {"RightThigh", kHips, Limb(kHipJoint, kRightSide)},
    {"LeftShin", kThigh, Limb(kHipJoint, kLeft, kUpperLeg)},
    {"RightShin", kRightThigh, Limb(kHipJoint, kRightSide, kUpperLeg)},
    {"LeftFoot", kShin, Limb(kHipJoint, kLeft, kUpperLeg + kLowerLeg)},
    {"RightFoot", kRightShin, Limb(kHipJoint, kRightSide, kUpperLeg + kLowerLeg)},
};

}  // namespace

const Joint& JointOf(int bone) { return kJoints[bone]; }

// The tests run from the highest bones down and depend on the order of the enum. Legs keep their
// measure, arms move outward whole (0.042 at a girth of 1.2), the head and its features scale
// about the neck, and the trunk widens in x and z.
Vec3 Physique::Shape(int bone, Vec3 point) const {
  if (bone >= kThigh) return point;
  if (bone >= kArm) return point + kRight * kJoints[bone].position.x * (girth - 1) * 0.8f;
  if (bone >= kHead) return kJoints[kHead].position + (point - kJoints[kHead].position) * headSize;
  return point * Vec3(girth, 1, girth);
}

Vec3 Physique::LocalPosition(int bone) const {
  const Bone parent = kJoints[bone].parent;
  return Shape(bone, kJoints[bone].position) - Shape(parent, kJoints[parent].position);
}

MeshPtr Physique::Fit(MeshData mesh) const {
  // Slot 0 alone decides the shape, even for a vertex shared between two bones.
  for (size_t i = 0; Vec3 & point : mesh.positions) point = Shape(mesh.boneWeights[i++].bones[0], point);
  // Resting bones are not turned, so the inverse of each is a plain shift back by its shaped
  // position.
  for (int bone = 0; bone < kBoneCount; ++bone)
    mesh.bindPoses.push_back(Compose(-Shape(bone, kJoints[bone].position), {}));
  return Mesh::Make(std::move(mesh));
}

}  // namespace vorn::skeleton
