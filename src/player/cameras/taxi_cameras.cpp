/*
 * Moves three independent cameras, each easing toward a stored goal by a timer that input or
 * movement sets back to a small value. The map view glides between two points and turns a click
 * into a destination. The orbit view shares its work with its parent, the pivot, and keeps its own
 * distance as a local position. The trailing view chases its target along an arc.
 */
#include "player/cameras/taxi_cameras.h"

#include "core/user_define_function.h"
#include "map/map_utility.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/cameras/smooth_camera_controller.h"

namespace vorn {
namespace {

Vec2 MouseAxes() { return {Input::Axis("Mouse X"), Input::Axis("Mouse Y")}; }

/// Along the arc round the world's origin, while the length changes evenly.
Vec3 SlerpPoints(Vec3 from, Vec3 to, float t) {
  // A zero vector has no direction to turn from, so the path is then a straight line.
  if (Normalized(from) == Vec3() || Normalized(to) == Vec3()) return Lerp(from, to, t);
  // Halfway from (2, 0, 0) to (0, 0, 4), the turn is 45 of the 90 degrees and the length is 3.
  return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void CityExplorerForTaxi::OnStart() {
  if (!Object::Find(UserDefineFunction::kMapLoader)) Log::Info("Purchase Explorer mapper is null");
  // Drag keeps to this copy, while Pick reads MapMaxLength itself.
  maxLength = UserDefineFunction::MapMaxLength;
}

void CityExplorerForTaxi::SetCurrentPosition(float x, float z) {
  // The glide too, which would otherwise take it straight back.
  object.SetPosition(startingPos = targetPos = {x, object.Position().y, z});
}

void CityExplorerForTaxi::OnFrame() {
  constexpr float kGlideRate = 2.5f, kAtRest = 0.1f;
  timer += Time::Delta() * kGlideRate;
  if (Input::Pressed(Key::F)) object.SetActive(false);
  if (Input::Held(MouseButton::Left)) Drag();
  // A release while the camera is still gliding ends a drag, so it picks nothing.
  if (Input::Released(MouseButton::Left) && glm::distance(object.Position(), targetPos) < kAtRest) Pick();
  targetPos.y = curruentTargetHeight;
  object.SetPosition(Lerp(startingPos, targetPos, timer));
  curTile = MapUtility::GetTileIndexByPosition(object.Position());
}

void CityExplorerForTaxi::Drag() {
  constexpr float kDragSpeed = 40, kSmallestDrag = 0.5f;
  const Vec2 drag = -MouseAxes() * Time::Delta() * kDragSpeed;
  if (std::abs(drag.x) <= kSmallestDrag && std::abs(drag.y) <= kSmallestDrag) return;
  // At 2.5 a second, the timer needs 0.36 seconds from here to reach 1 and end the glide.
  timer = 0.1f;
  startingPos = object.Position();
  targetPos += TransformVector(object.WorldMatrix(), {drag, 0});
  // The outer max lets the lower bound win if the map is smaller than the offset. `maxLength.y`
  // bounds z, and OnFrame overwrites the height that the drag added.
  targetPos.x = std::max(std::min(targetPos.x, maxLength.x), quaterViewOffset);
  targetPos.z = std::max(std::min(targetPos.z, maxLength.y), quaterViewOffset);
}

void CityExplorerForTaxi::Pick() {
  constexpr float kMarkerHeight = 0.55f;
  const Ray ray = object.Child(0).Get<Camera>()->ScreenPointToRay(Input::MousePosition());
  const auto hit = Physics::Raycast(ray, Physics::kFar, Layers::Mask("Minimap"));
  if (!hit) return;
  const Vec2 point =
      glm::clamp({hit->point.x, hit->point.z}, Vec2(-MapUtility::tileRadius), UserDefineFunction::MapMaxLength);
  destination = {point.x, hit->point.y, point.y};
  ClickUI->SetActive(true);
  ClickUI->SetPosition({point.x, kMarkerHeight, point.y});
}

void TaxiCam::OnStart() {
  object.Move(object.Rotation() * (object.Forward() * -kFarthest));
  targetYQuat = object.Parent()->Rotation();
  targetXQuat = object.Rotation();
  basisFoward = TransformVector(object.WorldMatrix(), object.Forward());
  targetPos = -basisFoward * kFarthest;
}

void TaxiCam::OnLateFrame() {
  Object& pivot = *object.Parent();
  time += 2 * Time::Delta();
  scaleTimer += Time::Delta() / 4;
  Zoom();
  if (Input::Held(MouseButton::Right)) Turn();
  object.SetLocalRotation(Slerp(object.LocalRotation(), targetXQuat, time));
  pivot.SetRotation(Slerp(pivot.Rotation(), targetYQuat, time));
}

void TaxiCam::Zoom() {
  constexpr float kZoomSpeed = 5;
  if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0) {
    scaleTimer = 0.05f;
    // A wheel value of 0.1 at distance 6 leads to 5.5. The lower bound keeps the camera off the
    // pivot, where LookAt would have no direction.
    targetScale = std::clamp(targetScale - kZoomSpeed * wheel, kNearest, kFarthest);
    targetPos = -basisFoward * targetScale;
  }
  object.SetLocalPosition(Lerp(object.LocalPosition(), targetPos, scaleTimer));
  object.LookAt(object.Parent()->Position());
}

void TaxiCam::Turn() {
  // Sines of the camera's angle over the pivot.
  constexpr float kLowest = 0.1f, kHighest = 0.5f;
  constexpr float kTurnSpeed = 180;
  Object& pivot = *object.Parent();
  time = 0.25f;
  const Vec2 turn = MouseAxes() * Time::Delta() * kTurnSpeed;
  targetXQuat = object.LocalRotation();
  // Only the stronger axis counts. With a still mouse the pitch branch runs and makes the pivot's
  // present rotation the goal, which ends any yaw left over.
  if (std::abs(turn.x) > std::abs(turn.y)) {
    targetYQuat = Euler(pivot.EulerAngles() + Vec3(0, turn.x, 0));
    return;
  }
  const float height = Normalized(object.Position() - pivot.Position()).y;
  const float pitch = -turn.y / 2;
  // Each limit blocks one direction only, so a camera past it can still come back.
  if (pitch > 0 ? height < kHighest : height > kLowest) pivot.Rotate({pitch, 0, 0});
  targetYQuat = pivot.Rotation();
  object.LookAt(pivot.Position());
}

void TaxiCameraController::SetTarget(Object& followed) {
  target = followed;
  targetPos = followed.Position() + kUp * heightFactor;
}

void TaxiCameraController::OnLateFrame() {
  constexpr float kHeightStep = 0.25f;
  if (!target) return;
  timer += Time::Delta() / 4;
  if (target->Position() != object.Position()) {
    targetPos = target->Position();
    // For a target at a height of 0.6, trunc(2.4) is 2, and so 0.5 is added to heightFactor.
    targetPos.y = heightFactor + std::trunc(targetPos.y / kHeightStep) * kHeightStep;
    timer = 0.1f;
  }
  object.SetPosition(SlerpPoints(object.Position(), targetPos, timer));
  LoadCurIdxTile();
}

void TaxiCameraController::StartPlayMode(float height) {
  object.SetActive(true);
  object.SetPosition({object.Position().x, height / 2, object.Position().z});
  timer = 0.25f;
  if (target) WakeCameraTarget(*target);
}

void TaxiCameraController::LoadCurIdxTile() { curTile = MapUtility::GetTileIndexByPosition(object.Position()); }

}  // namespace vorn
