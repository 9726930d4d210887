/*
 * Assembles the objects that a local player needs and links them. The camera rig is built before
 * the touch input and the camera states, since both keep a reference to its orbit.
 */
#include "player/cameras/camera_state_controller.h"
#include "player/cameras/smooth_camera_controller.h"
#include "player/control/movement.h"
#include "player/control/touch_input_script.h"
#include "player/main_player_legacy.h"
#include "player/player_links.h"
#include "scenes/player/player_parts.h"
#include "tools/player_console.h"
#include "ui/minimap/minimap.h"

namespace vorn {
namespace {

/// The orbit lies half a unit below the rig: at the avatar's eyes.
constexpr float kRigHeight = 1;

ThirdPersonCamera& BuildCameraRig() {
  Object& rig = Object::Create(SmoothCameraController::kRig);
  rig.SetPosition(kUp * kRigHeight);
  rig.Add<SmoothCameraController>();

  Object& eye = rig.AddChild("Pivot").AddChild("PlayCamera");
  eye.tag = Camera::kMainTag;
  // Minimap icons and preview models stay out of the player's view.
  eye.Add<Camera>().cullingMask = ~Layers::Mask("Minimap", "Preview");
  auto& orbit = eye.Add<ThirdPersonCamera>();
  // Starts the eye behind its default position by the opening zoom, so it is in place before the
  // orbit first moves it.
  eye.SetLocalPosition(ThirdPersonCamera::firstCameraDefaultPos - kForward * orbit.startZoom);
  return orbit;
}

}  // namespace

ThirdPersonCamera& BuildPlayerRig(Joystick* joystick) {
  Object::Create("MainPlayerLegacy").Add<MainPlayerLegacy>();
  Object::Create("Movement").Add<Movement>();
  ThirdPersonCamera& orbit = BuildCameraRig();

  auto& touch = Object::Create("TouchInputScript").Add<TouchInputScript>();
  touch.MoveJoystick = joystick;
  touch.realcam = orbit;

  auto& cameras = Object::Create("CameraStateController").Add<CameraStateController>();
  cameras.main = orbit;
  // The search includes hidden objects, as the minimap may be switched off at this point. One
  // built later would not be found.
  cameras.newMinimap = Object::FindOfType<NewMinimapController>(Hidden::Include);

  Object& player = Object::Create("Player");
  player.Add<PlayerLinks>();
  player.Add<PlayerConsole>();
  return orbit;
}

}  // namespace vorn
