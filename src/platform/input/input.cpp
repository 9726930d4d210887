/*
 * Sits between the shared InputState and the code that reads or feeds it. Input's calls read the
 * state directly, and Consume also writes it. InputFeed's events leave the rest of the state alone
 * when called: each is appended to its queue as a function to be run on the state later. What was
 * fed therefore shows in Input only once its function has run, and Drained tells whether any still
 * wait.
 */
#include "platform/input/input.h"

#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

/// What a pixel of mouse movement, or a notch of the wheel, counts for on its axis.
constexpr float kAxisPerStep = 0.1f;

InputState& State() { return InputState::Get(); }

// Returns a copy, so callers cannot change the state through it. An unknown name is logged and
// gives a default Switch.
Switch NamedButton(std::string_view name) {
  if (name == "Jump") return State().Of(Key::Space);
  if (name == "Cancel") return State().Of(Key::Escape);
  if (name == "Submit") return State().Of(Key::Enter);
  if (name == "Fire1") return State().Of(MouseButton::Left);
  if (name == "Fire2") return State().Of(MouseButton::Right);
  Log::Error("There is no input button \"{}\"", name);
  return {};
}

// Captures the method and its arguments by value, since the call runs after the feeder has
// returned; a text is thus kept in the queue itself. The method's result is passed on as the
// function's own.
template <class Method, class... Args>
void Feed(Method method, Args... args) {
  State().queue.emplace_back([=](InputState& state) { return (state.*method)(args...); });
}

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }
const Touch* Input::FindTouch(int fingerId) { return State().FindTouch(fingerId); }

Vec2 Input::MousePosition() { return State().mousePosition; }
bool Input::MouseHovers() { return State().mouseHovers; }
bool Input::Held(MouseButton button) { return State().Of(button).held; }
bool Input::Pressed(MouseButton button) { return State().Of(button).Pressed(); }
bool Input::Released(MouseButton button) { return State().Of(button).Released(); }
float Input::Wheel() { return State().wheel; }

bool Input::Held(Key key) { return State().Of(key).held; }
bool Input::Pressed(Key key) { return State().Of(key).Pressed(); }
bool Input::Released(Key key) { return State().Of(key).Released(); }
// Resets the key's whole switch, so that code asking later does not act on the same press again.
void Input::Consume(Key key) { State().Of(key) = {}; }

float Input::Axis(std::string_view name) {
  // Two keys for one direction count once and opposite ones cancel: D with Right gives 1, D with
  // Left gives 1 - 1 = 0.
  const auto either = [](Key letter, Key arrow) { return Held(letter) || Held(arrow) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
  if (name == "Vertical") return either(Key::W, Key::Up) - either(Key::S, Key::Down);
  // A movement of 30 pixels gives 3, so unlike the key axes this one is not limited to 1.
  if (name == "Mouse X") return State().mouseDelta.x * kAxisPerStep;
  if (name == "Mouse Y") return State().mouseDelta.y * kAxisPerStep;
  if (name == "Mouse ScrollWheel") return Wheel() * kAxisPerStep;
  Log::Error("There is no input axis \"{}\"", name);
  return 0;
}

bool Input::ButtonHeld(std::string_view name) { return NamedButton(name).held; }
bool Input::ButtonPressed(std::string_view name) { return NamedButton(name).Pressed(); }

void InputFeed::FingerDown(int fingerId, Vec2 position) { Feed(&InputState::FingerDown, fingerId, position); }
void InputFeed::FingerMove(int fingerId, Vec2 position) { Feed(&InputState::FingerMove, fingerId, position); }
void InputFeed::FingerUp(int fingerId) { Feed(&InputState::FingerUp, fingerId, TouchPhase::Ended); }
void InputFeed::MouseMove(Vec2 position) { Feed(&InputState::MouseMove, position); }
void InputFeed::MouseMotion(Vec2 delta) { Feed(&InputState::MouseMotion, delta); }
void InputFeed::MousePress(MouseButton button, bool down) { Feed(&InputState::MousePress, button, down); }
void InputFeed::KeyPress(Key key, bool down) { Feed(&InputState::KeyPress, key, down); }
void InputFeed::Text(std::string text) { Feed(&InputState::Type, Keystroke::Kind::Text, text); }
void InputFeed::Composition(std::string text) { Feed(&InputState::Type, Keystroke::Kind::Composition, text); }
void InputFeed::ReleaseAll() { Feed(&InputState::ReleaseAll); }
bool InputFeed::Drained() { return State().queue.empty(); }

void InputFeed::MouseLeave() {
  State().queue.emplace_back([](InputState& state) {
    state.mouseHovers = false;
    return true;
  });
}

void InputFeed::Wheel(float notches) {
  State().queue.emplace_back([notches](InputState& state) {
    // Adds to what is there, so events of 1 and 0.5 notches together come to 1.5.
    state.wheel += notches;
    return true;
  });
}

std::optional<Key> InputFeed::KeyNamed(std::string_view name) {
  // A name's place in this list becomes the Key's value, so the list must keep the enum's order
  // without gaps: "A" is 0, "Z" 25, "0" 26 and "F1" 36. The literals are joined into one, so the
  // blank at the end of a line is what keeps "F12" and "Up" apart.
  static const auto names = Split(
      "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 "
      "Up Down Left Right Home End PageUp PageDown Space Enter Escape Tab Backspace Delete "
      "LeftShift RightShift LeftControl RightControl LeftAlt RightAlt",
      ' ');
  const auto found = std::ranges::find_if(names, [&](auto known) { return EqualsIgnoringCase(known, name); });
  return found == names.end() ? std::nullopt : std::optional(static_cast<Key>(found - names.begin()));
}

}  // namespace vorn
