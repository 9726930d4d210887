#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace vorn {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, Home, End, PageUp, PageDown,
  Space, Enter, Escape, Tab, Backspace, Delete,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  ///< The same from Began to Ended, unlike a touch's place in the list.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  ///< Pixels since the last frame.
};

/// This frame's input. Positions are in pixels from the bottom left. A press and its release never share a frame.
struct Input {
  /// The left mouse button is a finger too.
  static std::span<const Touch> Touches();
  static const Touch* FindTouch(int fingerId);

  /// The first finger is the left button too.
  static Vec2 MousePosition();
  /// Whether MousePosition is that of a real mouse inside the window, and not where a finger last was.
  static bool MouseHovers();
  static bool Held(MouseButton button);
  static bool Pressed(MouseButton button);
  static bool Released(MouseButton button);
  /// Notches; positive away from the user.
  static float Wheel();

  /// Keys count as up while a text field has the focus, and so do the axes and buttons made of them.
  static bool Held(Key key);
  static bool Pressed(Key key);
  static bool Released(Key key);
  /// Hides this press from whoever asks later, for a key that has done its work.
  static void Consume(Key key);

  /// "Horizontal" and "Vertical" (WASD and the arrows, -1 to 1), "Mouse X", "Mouse Y" and "Mouse ScrollWheel".
  static float Axis(std::string_view name);
  /// "Jump" (Space), "Cancel" (Escape), "Submit" (Enter), "Fire1" and "Fire2" (the mouse buttons).
  static bool ButtonHeld(std::string_view name);
  static bool ButtonPressed(std::string_view name);

  /// Hides the pointer and holds it in the window, for looking round with the mouse: MousePosition then stays where
  /// it was, while "Mouse X" and "Mouse Y" go on past the window's edges.
  static void SetCursorLocked(bool locked);
  static bool CursorLocked();
};

/// Where input comes in: from the window's events, a script or a test, all alike. It shows in Input from the next
/// frame.
struct InputFeed {
  /// Moves the window's events into the feed, and turns its closing into Runtime::RequestQuit. Once a frame.
  /// F11 switches full screen, unless a component has taken the key.
  static void PumpWindowEvents();
  /// While above 0, F11 is an ordinary key and leaves full screen alone. A component that wants F11 for itself adds
  /// one while it is live and takes it away after.
  static inline int fullScreenKeyTakers = 0;

  static void FingerDown(int fingerId, Vec2 position);
  static void FingerMove(int fingerId, Vec2 position);
  static void FingerUp(int fingerId);
  static void MouseMove(Vec2 position);
  /// A locked pointer's motion, in pixels: it moves "Mouse X" and "Mouse Y", and not the position.
  static void MouseMotion(Vec2 delta);
  static void MouseLeave();
  static void MousePress(MouseButton button, bool down);
  static void Wheel(float notches);
  /// Pressing a key that is down repeats it, which only text entry hears.
  static void KeyPress(Key key, bool down);
  /// Finished text.
  static void Text(std::string text);
  /// What the input method is still composing; it replaces the last composition.
  static void Composition(std::string text);

  /// Lets go of every key and cancels every touch, as when the window loses the focus.
  static void ReleaseAll();
  /// Whether all that was fed has shown in Input.
  static bool Drained();

  /// Case-blind: "a", "7", "Enter", "F5".
  static std::optional<Key> KeyNamed(std::string_view name);
};

}  // namespace vorn
