#pragma once

// What the platform's drawing needs of the Screen; game code uses Screen itself.
namespace vorn {

struct Window {
  /// Whether Screen::Open has made a window that a player sees.
  static bool IsShown();
  /// Makes a context off screen if there is none. Throws like Screen::Open.
  static void NeedContext();
  /// 0 while there is no context; otherwise different for each one.
  static int ContextNumber();
  /// Whether the context draws on the processor, where every pixel is dear.
  static bool IsSoftware();
  /// Shows what has been drawn into the window.
  static void Present();
};

}  // namespace vorn
