#pragma once

#include "platform/math/math.h"

namespace vorn {

enum class Orientation { Portrait, Landscape };

/// The game's window. Screen positions everywhere are in pixels from its bottom left corner.
/// Until it is opened, as in most tests, it is only a size.
struct Screen {
  static constexpr Vec2i kLandscapeSize{1280, 720};
  static constexpr Vec2i kPortraitSize{540, 960};

  /// Opens the window and its GL context; a headless one is off screen, and may put the context off until pixels are
  /// asked for. Throws std::runtime_error with one line that a player can act on.
  static void Open(bool headless);
  static void Close();
  static bool IsOpen();

  static Vec2i Size();
  /// The current mode of the display that holds the window; the screen's size while nothing is shown.
  static Vec2i DisplaySize();
  static void Resize(Vec2i size);
  /// On a desktop, gives the window the size it had when it last lay that way (at first that orientation's size),
  /// fitted to the display.
  static void SetOrientation(Orientation orientation);
  static Orientation GetOrientation();
  static void SetFullScreen(bool on);
  static bool IsFullScreen();
  /// Keeps the display from going to sleep while the game runs.
  static void KeepAwake();
  /// Whether the player is looking at the game; a headless one counts as looked at.
  static bool HasFocus();
};

}  // namespace vorn
