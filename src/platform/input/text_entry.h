#pragma once

#include <span>
#include <string>

#include "platform/input/input.h"
#include "platform/math/shapes.h"

namespace vorn {

/// One thing that was typed.
struct Keystroke {
  enum class Kind { Key, Text, Composition };

  Kind kind = Kind::Key;
  std::string text;
  Key key = Key::Count;
  bool shift = false, control = false;
  bool repeat = false;
};

/// The keyboard as whoever edits text sees it.
struct TextEntry {
  /// Between these the input method is on, a phone shows its keyboard, and Input's keys count as up.
  static void Begin();
  static void End();
  static bool IsActive();

  /// This frame's, in order; also while no text is being entered.
  static std::span<const Keystroke> Keystrokes();

  /// Tells the input method that the editor has kept `composition` as it stands. Some commit it once more in answer;
  /// that echo is dropped.
  static void KeepComposition(std::string composition);
  /// In pixels: where the input method opens its list of candidates.
  static void SetCaretRect(Rect rect);
};

/// The desktop's clipboard; a headless run has one of its own.
struct Clipboard {
  static std::string Get();
  static void Set(const std::string& text);
};

}  // namespace vorn
