#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "platform/input/text_entry.h"

// Inside of the input system; game code uses Input, InputFeed and TextEntry.
namespace vorn {

/// A key or mouse button in one frame.
struct Switch {
  bool held = false;
  bool changed = false;

  bool Pressed() const { return held && changed; }
  bool Released() const { return !held && changed; }
  void Set(bool down) { changed |= std::exchange(held, down) != down; }
};

/// What has been fed, and the frame's picture made of it.
struct InputState {
  static InputState& Get();

  /// Each returns false if it would undo something of this frame: then it, and all after it, wait for the next.
  std::deque<std::function<bool(InputState&)>> queue;

  bool FingerDown(int fingerId, Vec2 position);
  bool FingerMove(int fingerId, Vec2 position);
  bool FingerUp(int fingerId, TouchPhase phase);
  bool MouseMove(Vec2 position);
  bool MouseMotion(Vec2 delta);
  bool MousePress(MouseButton button, bool down);
  bool KeyPress(Key key, bool down);
  bool Type(Keystroke::Kind kind, const std::string& text);
  bool ReleaseAll();

  Touch* FindTouch(int fingerId);
  Switch& Of(Key key) { return keys[static_cast<size_t>(key)]; }
  Switch& Of(MouseButton button) { return buttons[static_cast<size_t>(button)]; }
  void NextFrame();

  static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

  std::vector<Touch> touches;
  std::optional<int> leadFinger;   ///< The touch that is the left button.
  std::optional<int> mouseFinger;  ///< The touch that the real left button makes.
  Vec2 mousePosition, mouseDelta;
  bool mouseHovers = false;
  float wheel = 0;
  std::array<Switch, 3> buttons;
  std::array<Switch, kKeyCount> physicalKeys;
  std::array<Switch, kKeyCount> keys;  ///< Less those that text entry took or that were consumed.

  std::vector<Keystroke> keystrokes;
  bool enteringText = false;
  std::string echo;  ///< See TextEntry::KeepComposition.
  double echoDeadline = 0;
  std::string clipboard;
};

}  // namespace vorn
