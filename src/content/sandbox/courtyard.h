#pragma once

#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/render/assets.h"
#include "platform/storage/bytes.h"

// The sandbox's stage: a walled lawn 8 units wide, and a toy robot to try things with.
namespace vorn {

/// Lawn, kerbed paving and walls; it is its own collider.
MeshPtr CourtyardGround();
/// Trees, flowers, the fountain and the video screen's frame.
MeshPtr CourtyardScenery();

struct RobotBone {
  const char* name;
  Vec3 joint;
};
/// In the order of the mesh's bones, all children of the robot's root.
std::span<const RobotBone> RobotBones();
MeshPtr RobotMesh();
/// Walks by the float "MoveSpeed" and waves at the trigger "Bump".
AnimatorControllerPtr RobotMotions();
AudioClipPtr RobotChirp();

/// A ball that bounces over hills.
Bytes BouncingBallVideo();

}  // namespace vorn
