/*
 * Moves props frame by frame. The flying one steers by a direction that a repeating timer renews;
 * the vehicle interpolates along one leg at a time and starts the next on arrival. The vehicle's
 * canvas is switched along with its pooling.
 */
#include "map/rides/moving_props.h"

#include "platform/math/random.h"
#include "platform/widgets/canvas.h"

namespace vorn {

const VornDynamicObjectData& VornDynamicObject::GetDynamicObjectData() {
  vornDynamicObjectData.position = object.Position();
  vornDynamicObjectData.rotation = object.Rotation();
  vornDynamicObjectData.scale = object.LocalScale();
  return vornDynamicObjectData;
}

void FlightObject::OnEnable() {
  constexpr float kFirstSeconds = 1, kCourseSeconds = 300;
  isMoving = true;
  // SetDest measures from originPos, which OnStart stores, so the first course is set after a
  // second, not at once.
  CallEvery(kFirstSeconds, kCourseSeconds, [this] { SetDest(); });
}

void FlightObject::SetDest() {
  constexpr int kMinReach = 100, kMaxReach = 200, kClimb = 5;
  const auto reach = static_cast<float>(Random().Range(kMinReach, kMaxReach));
  destPos = originPos + Random().InsideUnitSphere() * reach;
  // Replaces the height drawn from the sphere, so the goal stays between 5 below and 4 above the
  // starting height, however far away it is.
  destPos.y = originPos.y + static_cast<float>(Random().Range(-kClimb, kClimb));
  dir = Normalized(destPos - object.Position());
}

void FlightObject::OnFrame() {
  constexpr float kStepPerFrame = 0.01f, kTurnRate = 0.1f;
  if (!isMoving) return;
  object.Move(dir * kStepPerFrame);
  // Turns gradually, so after a change of course the object drifts along the new direction before
  // it faces it.
  object.SetRotation(Slerp(object.Rotation(), LookRotation(dir), Time::Delta() * kTurnRate));
}

void ManualVehicleObject::OnCreate() {
  MeshRendererObject::OnCreate();
  canvas = object.GetInChildren<Canvas>();
  BeginLeg();
}

void ManualVehicleObject::OnPoolOut() {
  MeshRendererObject::OnPoolOut();
  if (canvas) canvas->SetEnabled(true);
}

void ManualVehicleObject::OnPoolIn() {
  MeshRendererObject::OnPoolIn();
  if (canvas) canvas->SetEnabled(false);
}

void ManualVehicleObject::BeginLeg() {
  lerpTime = 0;
  // The first leg, from (95, 0, 45) to (45, 0, 45), is 50 units and takes 50 seconds at speed 1. A
  // changed speed counts from the next leg.
  maxTime = glm::distance(tempPositions[startIndex], tempPositions[destIndex]) / speed;
}

void ManualVehicleObject::Patrol() {
  lerpTime += Time::Delta();
  // Two equal points make a leg of no duration, which counts as finished instead of dividing by
  // zero.
  const float covered = maxTime > 0 ? lerpTime / maxTime : 1;
  object.SetPosition(Lerp(tempPositions[startIndex], tempPositions[destIndex], covered));
  if (covered >= 1) {
    // Both indices advance together, from 3 and 0 to 0 and 1, so each leg begins where the last
    // one ended.
    for (int* index : {&startIndex, &destIndex}) *index = (*index + 1) % std::ssize(tempPositions);
    BeginLeg();
  }
  // Comes after the switch, so on arrival the vehicle already turns for the new leg.
  object.SetRotation(LookRotation(tempPositions[startIndex] - tempPositions[destIndex]));
}

int ManualVehicleObject::GetRandomDestination() { return Random().Range(1, 5); }

}  // namespace vorn
