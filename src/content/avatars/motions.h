#pragma once

#include "platform/animation/controller.h"

// The clips of the avatar skeleton. Each is named after the controller's state that plays it.
namespace vorn {

/// Idle (the first), Walk, Run, Jump, SecondJump, Fall, Land, SitDown, Sit, Ride, Board and BoardJump.
std::vector<AnimationClipPtr> MakeEverydayMotions();
/// Multiplies the speed of Walk or Run, after which a planted foot keeps pace with one unit of ground a second at the
/// city's scale.
float PaceOf(const AnimationClip& gait);

/// Named after their triggers.
std::vector<AnimationClipPtr> MakeGestures();
/// By the value of "Gesture" and of "Pose", from 1 on.
std::vector<AnimationClipPtr> MakeEmotions();
std::vector<AnimationClipPtr> MakePoses();
/// By dance index, and named after their triggers. Each loops in time with its tune.
std::vector<AnimationClipPtr> MakeDances();

/// Plays all of them.
const AnimatorControllerPtr& AvatarController();
/// Plays one of its states over and over, whatever the parameters are. Throws for an unknown one.
AnimatorControllerPtr SoloController(std::string_view state);

/// Pops the object "Heart" up, beats it and lets it float away.
const AnimatorControllerPtr& HeartController();
inline constexpr float kHeartSeconds = 2.4f;

}  // namespace vorn
