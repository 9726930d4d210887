/*
 * Describes the content's position by one offset. OnPointer moves it directly for the finger that
 * began the drag and stores wheel notches as a debt. UpdateLook then measures the finger's speed
 * or, without a finger, lets Coast carry on that speed, pay off the debt and spring back from
 * beyond an end. JumpTo stops this motion before it sets a position.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/input/input.h"
#include "platform/widgets/layout.h"

namespace vorn {
namespace {

constexpr float kUnitsPerNotch = 132;
/// The share of a finger's movement that the content follows beyond its end.
constexpr float kOverscrollGive = 0.35f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f, kSpringBack = 14, kWheelGlide = 20, kVelocityMemory = 25;
/// In units a second; slower than this, coasting ends.
constexpr float kRestingSpeed = 10;
/// In units; a glide with less than this to go is finished at once.
constexpr float kNearEnough = 0.5f;
constexpr float kShortestThumb = 0.08f;

/// The part of a distance that a glide covers in that time.
Vec2 Glide(Vec2 distance, float rate, float seconds) {
  // Exponential, so the frame rate hardly matters: at rate 20, a tenth of a second covers 86% of
  // the way, in one step or in two.
  return glm::length(distance) < kNearEnough ? distance : distance * (1 - std::exp(-rate * seconds));
}

}  // namespace

// Grows as the content moves left or down, which is why SetOffset adds the old offset minus the
// new one.
Vec2 ScrollView::Offset() const {
  return rect.LocalRect().Min() - Vec2(content->object.LocalPosition()) - content->LocalRect().Min();
}

void ScrollView::SetOffset(Vec2 offset) {
  content->SetAnchoredPosition(content->AnchoredPosition() + (Offset() - offset) * Axes());
}

// Content of 300 in a view of 100 may go from 0 to 200. Content of 60 with pivot 1 has a rest of
// -40 and no excess, so it is held at the top. A direction that does not scroll keeps its offset.
Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Vec2 rest = glm::min(content->Size() - rect.Size(), 0.0f) * content->Pivot();
  return glm::mix(offset, glm::clamp(offset, rest, rest + Excess()), Axes());
}

void ScrollView::JumpTo(Vec2 offset) {
  velocity = wheelDebt = {};
  SetOffset(Clamped(offset));
}

Vec2 ScrollView::NormalizedPosition() const {
  return content ? glm::clamp(Offset() / glm::max(Excess(), 1e-3f), 0.0f, 1.0f) : Vec2();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  UpdateLayout(object);
  JumpTo(position * Excess());
}

// For a view from 0 to 100 and a widget from 90 to 130, `past` is 30 and `before` 0, so the offset
// grows by 30.
void ScrollView::Reveal(const UiRect& widget) {
  if (!content) return;
  UpdateLayout(object);
  const auto corners = widget.WorldCorners();
  const Vec2 past = glm::max(Vec2(object.ToLocal(corners[2])) - rect.LocalRect().Max(), 0.0f);
  const Vec2 before = glm::min(Vec2(object.ToLocal(corners[0])) - rect.LocalRect().Min(), 0.0f);
  JumpTo(Offset() + past + before);
}

bool ScrollView::Takes(PointerAction action, const PointerEvent& event) const {
  if (!content) return false;
  if (action == PointerAction::Scroll) return Excess() * Axes() != Vec2();
  // A drag across its direction is left to a view further up.
  if (action == PointerAction::BeginDrag) {
    return std::abs(event.delta.x) > std::abs(event.delta.y) ? horizontal : vertical;
  }
  return PointerTarget::Takes(action, event);
}

void ScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
  if (action == PointerAction::Scroll) {
    velocity = {};
    wheelDebt += (vertical ? Vec2(0, 1) : Vec2(-1, 0)) * event.delta.y * kUnitsPerNotch;
  }
  if (action == PointerAction::BeginDrag && !finger) finger = event.fingerId;
  if (action == PointerAction::EndDrag && finger == event.fingerId) finger.reset();
  if (action == PointerAction::Drag && finger == event.fingerId && content) {
    const Vec2 move = (rect.ScreenToLocal(event.position - event.delta) - rect.ScreenToLocal(event.position)) * Axes();
    // At offset 190 of 200, a move of 30 goes 10 inside and 35% of the other 20 beyond, which
    // gives 207.
    const Vec2 inside = Clamped(Offset() + move) - Clamped(Offset());
    SetOffset(Offset() + inside + (move - inside) * kOverscrollGive);
    draggedThisFrame += move;
  }
  PointerTarget::OnPointer(action, event);
}

void ScrollView::UpdateLook() {
  if (!content) return;
  const float seconds = Time::RealDelta();
  const Vec2 dragged = std::exchange(draggedThisFrame, {});
  if (!finger) {
    Coast(seconds);
  } else if (seconds > 0) {
    // A finger held still blends in zeros, so lifting it after a pause does not fling the content.
    velocity = glm::mix(dragged / seconds, velocity, std::exp(-kVelocityMemory * seconds));
  }
  if (thumb) PlaceThumb();
}

void ScrollView::Coast(float seconds) {
  const bool caught = std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && rect.LocalRect().Contains(rect.ScreenToLocal(touch.position));
  });
  velocity *= std::exp(-kFriction * seconds);
  if (caught || glm::length(velocity) < kRestingSpeed) velocity = {};

  const Vec2 wheeled = Glide(wheelDebt, kWheelGlide, seconds);
  wheelDebt -= wheeled;
  const Vec2 inside = Clamped(Offset()), beyond = Offset() - inside;
  const Vec2 wanted = inside + velocity * seconds + wheeled;
  // Reaching an end drops both speed and debt, or they would keep pushing against it.
  if (Clamped(wanted) != wanted) velocity = wheelDebt = {};
  if (wanted != Offset()) SetOffset(Clamped(wanted) + beyond - Glide(beyond, kSpringBack, seconds));
}

void ScrollView::PlaceThumb() {
  const int axis = vertical ? 1 : 0;
  thumb->SetEnabled(Excess()[axis] >= 1);
  if (!thumb->Enabled()) return;
  // A view of 100 on content of 400 gives a length of 0.25; at position 1 the thumb spans 0.75 to
  // 1. The excess checked above keeps the divisor from being zero.
  const float length = std::max(rect.Size()[axis] / content->Size()[axis], kShortestThumb);
  Vec2 min = thumb->rect.AnchorMin(), max = thumb->rect.AnchorMax();
  min[axis] = NormalizedPosition()[axis] * (1 - length);
  max[axis] = min[axis] + length;
  thumb->rect.SetAnchors(min, max);
}

}  // namespace vorn
