#pragma once

#include "platform/scene/object.h"

namespace vorn {

class Joystick;
class ThirdPersonCamera;

/// "Human" and the costumes under "OriginAvatar/", which rooms share, and their twins under "MyWorld/".
void RegisterAvatarTemplates();
/// The pictures that the portrait shows while a potion is at work.
void RegisterPotionIcons();

/// All that a scene needs for a local avatar, but for an UpdateManager and an RPCManager: the registry, the camera rig
/// with the main camera, touch input, and the object "Player" with the commands. Build the HUD and the minimap first.
ThirdPersonCamera& BuildPlayerRig(Joystick* joystick);

}  // namespace vorn
