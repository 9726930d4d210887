/*
 * Each frame, Update forgets the pointers lifted in the frame before, then follows the mouse and
 * after it the touches. Aim finds what lies under a pointer, Hover tells objects that it enters or
 * leaves them, and Press, Move and Release turn touch phases into events. A press settles which
 * objects hear the up and the click, so the later steps depend on what it leaves in Pointer.
 * NearestTaker picks the receiving object and Send delivers to its targets.
 */
#include "platform/widgets/pointer_router.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/widgets/control.h"

namespace vorn {
namespace {

/// A finger that moves less than this many pixels still taps.
constexpr float kDragThreshold = 8;

}  // namespace

void PointerRouter::Update(bool aimAtColliders) {
  withColliders = aimAtColliders;
  // Release just marks a pointer, so IsOverUi still knows a lifted finger until the next Update.
  std::erase_if(pointers, [](const auto& entry) { return entry.second.over; });
  FollowMouse();
  for (const Touch& touch : Input::Touches()) Follow(touch);
}

// Without an id each pointer matches, as value_or(id) gives back its own. A finger that pressed on
// the UI counts while something is pressed or dragged, even after sliding off.
bool PointerRouter::IsOverUi(std::optional<int> fingerId) const {
  // The first finger is the mouse too.
  if (fingerId == kMouse && !Input::Touches().empty()) fingerId = Input::Touches().front().fingerId;
  return std::ranges::any_of(pointers, [&](const auto& entry) {
    const auto& [id, pointer] = entry;
    return fingerId.value_or(id) == id &&
           (pointer.overUi || (pointer.pressedOnUi && (pointer.pressed || pointer.dragged)));
  });
}

// overUi is settled before the ray, so hitting a collider does not count as UI, and before
// suspension clears the hit, so IsOverUi still answers while input is suspended.
void PointerRouter::Aim(Pointer& pointer, Vec2 position) const {
  pointer.event.position = position;
  pointer.event.hit = Widgets::HitTest(position);
  pointer.overUi = pointer.event.hit;
  if (const Camera* camera = Camera::Main(); camera && withColliders && !pointer.overUi) {
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), camera->farClip,
                                      camera->cullingMask & Physics::kDefaultLayers);
    if (hit) pointer.event.hit = hit->collider->object;
  }
  if (Widgets::inputSuspended) pointer.event.hit = nullptr;
}

void PointerRouter::FollowMouse() {
  Pointer& mouse = pointers[kMouse];
  mouse.event = {.fingerId = kMouse};
  mouse.overUi = false;
  if (Input::MouseHovers()) Aim(mouse, Input::MousePosition());
  Hover(mouse, mouse.event.hit);
  if (Input::Wheel() == 0) return;
  mouse.event.delta.y = Input::Wheel();
  Send(NearestTaker(mouse.event.hit, PointerAction::Scroll, mouse.event), PointerAction::Scroll, mouse.event);
}

void PointerRouter::Follow(const Touch& touch) {
  Pointer& pointer = pointers[touch.fingerId];
  pointer.event.fingerId = touch.fingerId;
  Aim(pointer, touch.position);
  // While the mouse hovers, its own entry sends enter and exit; a finger doing so too could send
  // them twice.
  if (!Input::MouseHovers()) Hover(pointer, pointer.event.hit);
  switch (touch.phase) {
    case TouchPhase::Began: return Press(pointer);
    case TouchPhase::Moved: return Move(pointer, touch.delta);
    case TouchPhase::Stationary: return;
    case TouchPhase::Ended: return Release(pointer, true);
    case TouchPhase::Canceled: return Release(pointer, false);
  }
}

void PointerRouter::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.pressPosition = event.position;
  pointer.pressedOnUi = pointer.overUi;
  pointer.pressHit = event.hit;
  pointer.pressed = NearestTaker(event.hit, PointerAction::Down, event);
  pointer.clickable = NearestTaker(event.hit, PointerAction::Click, event);
  // Suspended input leaves the selection as it was. The hit is null by now, so nothing is pressed
  // either.
  if (Widgets::inputSuspended) return;
  const Control* control = event.hit ? event.hit->GetInParents<Control>().Get() : nullptr;
  Widgets::Select(control && control->IsInteractable() ? &control->object : nullptr);
  Send(pointer.pressed, PointerAction::Down, event);
}

void PointerRouter::Move(Pointer& pointer, Vec2 delta) {
  PointerEvent& event = pointer.event;
  event.delta = delta;
  if (!pointer.dragged) {
    // Until a drag begins, the delta runs from the press, so slow moves add up: 5 pixels and 5
    // more to the right make 10, which passes the threshold of 8. The first Drag carries that
    // whole distance.
    event.delta = event.position - event.pressPosition;
    const Ref<Object> taker = NearestTaker(pointer.pressHit, PointerAction::BeginDrag, event);
    // What is pressed and cannot be clicked, such as a slider, follows the smallest move.
    const bool atOnce = taker.Get() == pointer.pressed.Get() && !pointer.clickable;
    if (!taker || (!atOnce && glm::length(event.delta) < kDragThreshold)) return;
    pointer.dragged = taker;
    pointer.clickable = nullptr;
    // The object that loses the press hears its Up before the drag begins. Emptying `pressed`
    // keeps Release from sending a second one.
    if (taker.Get() != pointer.pressed.Get()) Send(std::exchange(pointer.pressed, {}), PointerAction::Up, event);
    Send(taker, PointerAction::BeginDrag, event);
  }
  Send(pointer.dragged, PointerAction::Drag, event);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
  PointerEvent& event = pointer.event;
  event.delta = {};
  pointer.over = true;
  // Decided before Up is sent, whose handlers may change the tree. After a drag `clickable` is
  // null, and Send ignores null.
  const bool clicks = mayClick && NearestTaker(event.hit, PointerAction::Click, event) == pointer.clickable;
  Send(pointer.pressed, PointerAction::Up, event);
  if (clicks) Send(pointer.clickable, PointerAction::Click, event);
  Send(pointer.dragged, PointerAction::EndDrag, event);
  Hover(pointer, nullptr);
}

// Compares the hit and its ancestors with those of the last call. Going from one child to its
// sibling sends Exit and Enter to these two, while their shared parent hears nothing.
void PointerRouter::Hover(Pointer& pointer, Object* hit) {
  std::vector<Ref<Object>> now;
  for (; hit; hit = hit->Parent()) now.emplace_back(hit);
  const std::vector<Ref<Object>> before = std::exchange(pointer.entered, now);
  const auto tell = [&](const auto& these, const auto& unlessAmong, PointerAction action) {
    for (Object* object : these) {
      if (!std::ranges::count(unlessAmong, object, &Ref<Object>::Get)) Send(object, action, pointer.event);
    }
  };
  tell(before, now, PointerAction::Exit);
  tell(now, before, PointerAction::Enter);
}

Object* PointerRouter::NearestTaker(Object* from, PointerAction action, const PointerEvent& event) {
  for (; from; from = from->Parent()) {
    for (const auto& component : from->Components()) {
      const auto* target = dynamic_cast<PointerTarget*>(component.get());
      if (target && target->IsLive() && target->Takes(action, event)) return from;
    }
  }
  return nullptr;
}

// Delivers to the object's other targets too, not just the one that took the action. They are
// gathered first, because a handler may add or remove components during the loop.
void PointerRouter::Send(Object* object, PointerAction action, const PointerEvent& event) {
  if (!object) return;
  std::vector<Ref<PointerTarget>> targets;
  for (const auto& component : object->Components())
    targets.emplace_back(dynamic_cast<PointerTarget*>(component.get()));
  // What ends something is sent even to a target that was hidden meanwhile, or it would come back still held.
  const bool ends = action == PointerAction::Exit || action == PointerAction::Up || action == PointerAction::EndDrag;
  for (PointerTarget* target : targets) {
    if (target && (ends || target->IsLive())) World::Guard(target, [&] { target->OnPointer(action, event); });
  }
}

}  // namespace vorn
