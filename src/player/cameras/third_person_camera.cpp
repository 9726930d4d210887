/*
 * Turns and zooms a camera around its pivot, and marks the building under the pointer. Input sets
 * the goals `targetYQuat` and `targetPos` and sets the blend shares back; OnLateFrame then moves
 * the pivot and the camera by those shares. Drags and pinches run as routines, which FollowTouches
 * starts and stops. First person has no flag of its own: a local z of zero or more means it, both
 * for the zoom and for hiding the avatar.
 */
#include "player/cameras/third_person_camera.h"

#include "map/map_utility.h"
#include "platform/widgets/pointer.h"
#include "player/control/my_vorn_player.h"
#include "player/control/touch_input_script.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

constexpr float kBlendGrowth = 0.1f;  ///< A second.
constexpr float kTurnBlend = 0.25f;
constexpr float kZoomBlend = 0.05f;
constexpr float kTurnSpeed = 10;
constexpr float kZoomSpeed = 5;
constexpr float kHighestPitch = 50;
constexpr float kSmallestDrag = 2.5f;  ///< Pixels in a frame.
/// Degrees for each pixel that a mouse is dragged, across and up.
constexpr Vec2 kMouseTurn{0.25f, 0.15f};
constexpr float kMarkerOffset = 2.2f;

/// The finger's drag that turns the camera as a mouse's should. A window has far fewer pixels than a phone, and a hand
/// on a mouse expects the same turn for the same way at any speed and frame rate.
Vec2 MouseAsFinger(Vec2 delta) {
  // Undoes the arithmetic of UpdateRotateDirection, so the frame time must not be zero. For 100
  // pixels across in 0.02 seconds, step is 0.2 and the result 500; that puts the goal 100 degrees
  // ahead, of which the first blend covers about a quarter, 25 degrees.
  const float step = Time::Delta() * kTurnSpeed;
  if (std::abs(delta.x) > std::abs(delta.y)) return {delta.x * kMouseTurn.x / (step * kTurnBlend), 0};
  // Pitch is applied at once, so there is no blend to make up for, only the halving.
  return {0, delta.y * kMouseTurn.y * 2 / step};
}

bool BeganOffUi(const Touch& touch) {
  return touch.phase == TouchPhase::Began && !Widgets::IsPointerOverUi(touch.fingerId);
}

}  // namespace

void ThirdPersonCamera::OnStart() {
  TouchHandler = TouchInputScript::Inst();
  registry = MainPlayerLegacy::Inst();
  hud = UIManager::InstIfAny();
  basisFoward = TransformVector(object.WorldMatrix(), object.Forward());
  targetScale = startZoom;
  AimZoom();
  Pivot().SetRotation(targetYQuat = Euler(curXRot, curYRot, 0));
}

void ThirdPersonCamera::OnFrame() {
  if (Widgets::Selected() || Widgets::IsPointerOverUi() || !VornPlayer::InCity()) return;
  const Ray ray = GetCamera()->ScreenPointToRay(Input::MousePosition());
  if (!pointer.Point(ray)) return;

  // At the corner on the viewer's side.
  const Object& building = pointer.targetVoxel->object;
  // A building of scale 3 gets 2.2 plus two tile radii; one of scale 1 or less gets 2.2.
  const float outward = kMarkerOffset + std::max(building.LocalScale().x - 1, 0.0f) * MapUtility::tileRadius;
  pointer.mailBox->object.SetPosition(building.Position() + Vec3(1, 0, 1) * (ray.direction.x < 0 ? outward : -outward));
  pointer.mailBox->StartScaleUpAnimation({});
}

void ThirdPersonCamera::OnLateFrame() {
  time += Time::Delta() * kBlendGrowth;
  scaleTimer += Time::Delta() * kBlendGrowth;
  if (!registry->GetVornPlayer() || (hud && !hud->IsMovable())) {
    // Or a drag that was under way would go on turning the camera behind the menu.
    orbiting.Stop();
    pinching.Stop();
    return;
  }
  FollowTouches();
  RotateStep();
  // Over a list, the wheel is the list's.
  UpdateZoom(Widgets::IsPointerOverUi(-1) ? 0 : Input::Axis("Mouse ScrollWheel"));
  // Last, because it goes by the local z that UpdateZoom leaves.
  HideAvatarFromWithin();
}

void ThirdPersonCamera::FollowTouches() {
  const auto touches = Input::Touches();
  if (touches.empty() || touches.size() > 2) {
    orbiting.Stop();
    pinching.Stop();
    return;
  }
  for (const Touch& touch : touches) {
    // A touch begins only once, so a finger left over from a pinch does not start to orbit.
    if (BeganOffUi(touch) && !orbiting.Running() && !pinching.Running()) orbiting = Start(Orbit(touch.fingerId));
  }
  if (touches.size() == 2 && BeganOffUi(touches[1]) && !Widgets::IsPointerOverUi(touches[0].fingerId) &&
      !TouchHandler->IsJoystickHeld() && !pinching.Running()) {
    orbiting.Stop();
    pinching = Start(Pinch());
  }
}

Routine ThirdPersonCamera::Orbit(int fingerId) {
  const bool isMouse = Input::MouseHovers();
  for (;;) {
    co_await NextFrame();
    // Looked up anew after each wait, since the touch may be gone by then.
    const Touch* touch = Input::FindTouch(fingerId);
    if (!touch) break;
    if (glm::length(touch->delta) > (isMouse ? 0 : kSmallestDrag) && Time::Delta() > 0) {
      const Vec2 drag = isMouse ? MouseAsFinger(touch->delta) : touch->delta;
      UpdateRotateDirection(drag.x, drag.y);
    }
    if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) break;
  }
}

Routine ThirdPersonCamera::Pinch() {
  while (Input::Touches().size() == 2) {
    UpdateZoom(TouchInputScript::Spread(Input::Touches()[0], Input::Touches()[1]));
    co_await NextFrame();
  }
}

void ThirdPersonCamera::UpdateRotateDirection(float hDelta, float vDelta) {
  time = kTurnBlend;
  const float step = Time::Delta() * kTurnSpeed;
  if (std::abs(hDelta) > std::abs(vDelta)) {
    // Counted from the present yaw and not from the old goal, so that drags don't pile up turns.
    targetYQuat = Euler(Pivot().EulerAngles() + Vec3(0, step * hDelta, 0));
    return;
  }
  curXRot = std::clamp(curXRot - step * vDelta / 2, 0.0f, kHighestPitch);
  Pivot().SetLocalEuler({curXRot, Pivot().LocalEuler().y, 0});
  // The pivot has already moved, so the goal follows it; RotateStep would otherwise pull the pitch
  // back.
  targetYQuat = Pivot().Rotation();
}

void ThirdPersonCamera::UpdateRotateView(float h, float v) {
  constexpr Vec2 kPitchRange{-40, 20};
  time = kTurnBlend;
  const Vec3 angles = Pivot().EulerAngles();
  if (h != 0) {
    targetYQuat = Euler(angles + Vec3(0, Time::Delta() * kTurnSpeed * (h + std::min(v, 0.0f)), 0));
    return;
  }
  // DeltaAngle makes 350 into -10, so that the clamp sees a signed pitch. A pitch of 30 is turned
  // back by 10.
  const float pitch = DeltaAngle(0, angles.x);
  Pivot().Rotate({std::clamp(pitch, kPitchRange.x, kPitchRange.y) - pitch, 0, 0});
  targetYQuat = Pivot().Rotation();
}

void ThirdPersonCamera::UpdateZoom(float intensity) {
  if (intensity != 0) {
    scaleTimer = kZoomBlend;
    targetScale = std::clamp(targetScale - kZoomSpeed * intensity, kNearestZoom, kUpperBoundScaleFactor());
    AimZoom();
    const float z = object.LocalPosition().z;
    // Here z is where the camera is now, not where it is heading, so a zoom from afar must first
    // glide within 1.5. Both jumps replace the goal that AimZoom has just set.
    if (intensity > 0 && z > basisFowardValue) {
      object.SetLocalPosition(targetPos = firstCameraPos);
    } else if (intensity < 0 && z >= 0) {
      object.SetLocalPosition(targetPos = basisHeight + kForward * basisFowardValue);
    }
    OnCameraScaleChanged();
  }
  object.SetLocalPosition(Lerp(object.LocalPosition(), targetPos, scaleTimer));
}

/// In first person the camera is in the avatar's head, and would see its hair and name tag from the inside.
void ThirdPersonCamera::HideAvatarFromWithin() {
  constexpr LayerMask kAvatar = Layers::Mask(MyVornPlayer::kLayer);
  LayerMask& shown = GetCamera()->cullingMask;
  shown = object.LocalPosition().z >= 0 ? shown & ~kAvatar : shown | kAvatar;
}

void ThirdPersonCamera::SetRidingState(bool riding) {
  isRiding = riding;
  // Getting off at a distance of 4 pulls the goal in to 2; a nearer zoom stays as it is.
  if (riding || targetScale <= kUpperBoundScaleFactorPerson) return;
  targetScale = kUpperBoundScaleFactorPerson;
  AimZoom();
}

void ThirdPersonCamera::SetFirstCameraPos(Vec3 position) {
  // The camera's goal is left alone until the next zoom. A negative z would keep first person from
  // being recognised.
  firstCameraPos = position;
  basisHeight = kUp * position.y;
}

void ThirdPersonCamera::SetCameraValue(float yAngle) {
  Pivot().SetRotation(targetYQuat = Euler(curXRot, yAngle, 0));
  UpdateZoom(0);
}

}  // namespace vorn
