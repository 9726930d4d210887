/*
 * Applies queued input one call at a time to build the picture of a frame. At the Input phase
 * NextFrame ages the touches, clears what changed last frame, then runs queued calls until one
 * returns false; that call stays at the front and is tried again next frame, with everything
 * behind it waiting too. The first finger and the left mouse button stand for each other: a real
 * click makes a touch through FingerDown, and the touch that leads sets the button and the mouse
 * position.
 */
#include "platform/input/input_state.h"

#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace vorn {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

InputState& InputState::Get() {
  // The handlers are connected once, on the first call. They call Get only when they fire, since
  // calling it inside this initialiser would re-enter it. The object is never deleted, and
  // shutdown overwrites its contents, so references to it stay good.
  static InputState& state = []() -> InputState& {
    Runtime::On(Phase::Input).Connect(Forever(), [] { Get().NextFrame(); });
    Runtime::OnShutdown().Connect(Forever(), [] { Get() = {}; });
    return *new InputState;
  }();
  return state;
}

void InputState::NextFrame() {
  std::erase_if(touches, IsOver);
  // The delta is left out and so returns to zero. An ended touch was shown for one frame and has
  // just been erased.
  for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  for (Switch& button : buttons) button.changed = false;
  for (size_t i = 0; i < kKeyCount; ++i) keys[i].changed = physicalKeys[i].changed = false;
  keystrokes.clear();
  mouseDelta = {};
  wheel = 0;
  while (!queue.empty() && queue.front()(*this)) queue.pop_front();
}

Touch* InputState::FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

bool InputState::FingerDown(int fingerId, Vec2 position) {
  // A second press of a finger that is still down is ignored; one whose touch ended this frame
  // waits until that touch is erased.
  if (const Touch* touch = FindTouch(fingerId)) return !IsOver(*touch);
  // What was typed belongs to the field that had the focus before this press.
  if (!keystrokes.empty()) return false;
  if (!leadFinger) {
    // The last lead finger went up this frame, and setting the button again would hide that
    // release. Nothing has been written yet, so the call can run again whole.
    if (Of(MouseButton::Left).changed) return false;
    leadFinger = fingerId;
    Of(MouseButton::Left).Set(true);
    mousePosition = position;
    mouseHovers = false;
  }
  touches.push_back({fingerId, TouchPhase::Began, position});
  return true;
}

// Moves within a frame add up: x from 10 to 13 and then to 18 gives a delta of 8.
bool InputState::FingerMove(int fingerId, Vec2 position) {
  Touch* touch = FindTouch(fingerId);
  if (!touch || IsOver(*touch) || touch->position == position) return true;
  if (touch->phase == TouchPhase::Began) return false;
  *touch = {fingerId, TouchPhase::Moved, position, touch->delta + position - touch->position};
  if (leadFinger == fingerId) mouseDelta += position - std::exchange(mousePosition, position);
  return true;
}

bool InputState::FingerUp(int fingerId, TouchPhase phase) {
  Touch* touch = FindTouch(fingerId);
  if (!touch || IsOver(*touch)) return true;
  // Began and Moved must be seen for a frame before the end replaces them.
  if (touch->phase != TouchPhase::Stationary) return false;
  touch->phase = phase;
  if (mouseFinger == fingerId) mouseFinger.reset();
  if (leadFinger == fingerId) {
    leadFinger.reset();
    Of(MouseButton::Left).Set(false);
  }
  return true;
}

bool InputState::MouseMove(Vec2 position) {
  if (mouseFinger) return FingerMove(*mouseFinger, position);
  if (leadFinger) return true;
  // After a finger has led, mousePosition is the finger's, so the first mouse move sets the place
  // without a jump in the delta.
  if (mouseHovers) mouseDelta += position - mousePosition;
  mousePosition = position;
  mouseHovers = true;
  return true;
}

bool InputState::MouseMotion(Vec2 delta) {
  mouseDelta += delta;
  return true;
}

bool InputState::MousePress(MouseButton button, bool down) {
  if (button != MouseButton::Left) {
    if (Of(button).changed) return false;
    Of(button).Set(down);
    return true;
  }
  if (!down) return !mouseFinger || FingerUp(*mouseFinger, TouchPhase::Ended);
  if (mouseFinger) return true;
  int fingerId = 0;
  while (FindTouch(fingerId)) ++fingerId;
  if (!FingerDown(fingerId, mousePosition)) return false;
  mouseFinger = fingerId;
  // FingerDown cleared this as for a real finger, but here the mouse is the one pressing.
  mouseHovers = true;
  return true;
}

bool InputState::KeyPress(Key key, bool down) {
  const auto physical = [&](Key which) -> Switch& { return physicalKeys[static_cast<size_t>(which)]; };
  // Releasing a key that is already up counts as a repeat too and changes nothing, which lets
  // ReleaseAll go over every key.
  const bool repeat = physical(key).held == down;
  // Text entry hears every stroke in order, so typing need not wait for slow frames.
  if (!repeat && physical(key).changed && !enteringText) return false;
  physical(key).Set(down);
  if (!repeat) Of(key).Set(down && !enteringText);
  if (down) {
    keystrokes.push_back({.key = key,
                          .shift = physical(Key::LeftShift).held || physical(Key::RightShift).held,
                          .control = physical(Key::LeftControl).held || physical(Key::RightControl).held,
                          .repeat = repeat});
  }
  return true;
}

bool InputState::Type(Keystroke::Kind kind, const std::string& text) {
  if (!text.empty()) {
    // The exchange empties the echo whether or not it matches, so only the first text that is not
    // empty can be dropped. A matching composition uses it up but is still recorded.
    const bool isEcho = std::exchange(echo, {}) == text && Time::RealNow() <= echoDeadline;
    if (isEcho && kind == Keystroke::Kind::Text) return true;
  }
  keystrokes.push_back({kind, text});
  return true;
}

bool InputState::ReleaseAll() {
  bool done = MousePress(MouseButton::Right, false) && MousePress(MouseButton::Middle, false);
  // Using &= rather than && lets go of all that can go now; running the whole call again next
  // frame does no harm to what is already released.
  for (const Touch& touch : touches) done &= FingerUp(touch.fingerId, TouchPhase::Canceled);
  for (size_t i = 0; i < kKeyCount; ++i) done &= KeyPress(static_cast<Key>(i), false);
  return done;
}

}  // namespace vorn
