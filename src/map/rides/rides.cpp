/*
 * Drives rides from coroutines: enabling one starts a wait for room ownership, then runs that
 * class's endless Move. Steps are scaled by frame time. With a room view, the wheel's owner also
 * sends its cabin angle each frame, and the other players just set it.
 */
#include "map/rides/rides.h"

#include "core/yielder.h"
#include "platform/rooms/view.h"

namespace vorn {

void Ride::OnEnable() {
  pv = object.Get<RoomView>();
  Start(MoveOnceOwned());
}

Routine Ride::MoveOnceOwned() {
  constexpr float kPollSeconds = 0.5f;
  while (pv && !(Rooms::InRoom() && pv->IsMine())) co_await Yielder::Get(kPollSeconds);
  co_await Move();
}

void FerrisWheelObject::OnCreate() {
  if (const Ref<RoomView> view = object.Get<RoomView>()) {
    view->Handle(kRotateCabin, *this, &FerrisWheelObject::RotateCabin);
  }
}

void FerrisWheelObject::RotateCabin(float angle) {
  if (!std::isfinite(angle)) return;
  // One angle arrives, so x and y go back to 0.
  for (const Ref<Object>& each : cabin) each->SetLocalEuler({0, 0, angle});
}

Routine FerrisWheelObject::Move() {
  for (;; co_await NextFrame()) {
    object.Rotate(rotateAxis * rotateSpeed * Time::Delta());
    for (const Ref<Object>& each : cabin) each->Rotate(rotateAxisCabin * rotateSpeedCabin * Time::Delta());
    if (pv && !cabin.empty()) pv->Call(kRotateCabin, RoomView::Target::Others, {cabin.front()->LocalEuler().z});
  }
}

Routine VikingObject::Move() {
  constexpr float kCloseEnough = 2;
  for (float angle = 0;;) {
    bool hasMoved = false;
    for (size_t i = 0; i < values.size(); ++i) {
      for (const float target : {values[i], -values[i]}) {
        while (std::abs(target - angle) > kCloseEnough) {
          // At speed 10 and a 0.02 s frame this covers a fifth of the gap: from 0 towards 30, 6
          // and then 10.8.
          angle = Lerp(angle, target, rotateSpeed * Time::Delta());
          object.SetLocalEuler(axis * angle);
          hasMoved = true;
          co_await NextFrame();
        }
      }
    }
    // Without this, empty values would loop without ever yielding.
    if (!hasMoved) co_await NextFrame();
  }
}

}  // namespace vorn
