#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

struct SDL_SysWMmsg;

namespace vorn {

/// A key press as the window system saw it, before any input method.
struct WindowKeyPress {
  std::optional<Key> key;
  std::string text;  ///< What it types with no input method; empty for an editing key or with Control or Alt.
  bool down = true;  ///< Releases are noted for Shift, Control and Alt alone.
};

/// Shift, Control or Alt going down or up.
struct ModifierChange {
  Key key;
  bool down;
};

/// The key press in a window system's message, if it is one.
std::optional<WindowKeyPress> ReadWindowKeyPress(const SDL_SysWMmsg& message);

/// Korean input methods hand every key that is not a letter back to the program to be replayed: Enter, Backspace, a
/// space, a comma. SDL drops what comes back that way, so while text is entered the window's own presses are noted,
/// and those that SDL did not answer are fed once the frame's events are in, after what the input method committed.
/// Letters, and Backspace while a syllable is being composed, are the input method's own; so is a key after which the
/// composition stands unchanged, as with a conversion. Shift, Control and Alt come back too, going down and up.
///
/// Other input methods keep no such key, and SDL types it at once, before the method commits the syllable that the key
/// ended. That text waits for the commit too.
class ReturnedKeys {
 public:
  /// In the order of the events: a press, then whatever SDL made of it.
  void Pressed(WindowKeyPress press);
  /// SDL sent a key down, or up, itself: the last press or release was not handed back.
  void Answered(bool down);
  void Composed(std::string_view text);
  /// Text from SDL: whether it waits for Replay, as text typed by a key that ended a composition.
  bool Holds(std::string_view text);

  /// Feeds the presses that were handed back, and starts the next frame's. Gives the modifiers among them, which the
  /// input method must also be told of.
  std::vector<ModifierChange> Replay();

 private:
  std::vector<WindowKeyPress> unanswered;
  std::optional<WindowKeyPress> last;
  std::vector<std::string> held;
  std::string composition;
  bool composingBefore = false;  ///< At the end of the last frame.
  bool keyJustWentDown = false;  ///< The last event was SDL's key down.
};

}  // namespace vorn
