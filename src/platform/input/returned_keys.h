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
};

/// The key press in a window system's message, if it is one.
std::optional<WindowKeyPress> ReadWindowKeyPress(const SDL_SysWMmsg& message);

/// Korean input methods hand every key that is not a letter of a syllable back to the program to be replayed: Enter,
/// Backspace, a space, a comma. SDL drops what comes back that way, so while text is entered the window's own presses
/// are noted, and those that neither SDL nor the input method answered are fed once the frame's events are in.
///
/// A press is taken as handed back when, at the end of the events, nothing is being composed and either the press
/// ended a composition by committing it or there was none to begin with. A press that starts, grows or shrinks a
/// composition is the input method's own, and so is a letter that came in the same frame as something composed.
class ReturnedKeys {
 public:
  /// In the order of the events: a press, then whatever SDL made of it.
  void Pressed(WindowKeyPress press);
  /// SDL sent a key down for the last press itself.
  void Answered();
  void Composed(std::string_view composition);
  void Committed();

  /// Feeds the presses that were handed back, and starts the next frame's.
  void Replay();

 private:
  std::vector<WindowKeyPress> unanswered;
  std::optional<WindowKeyPress> last;
  bool composing = false;
  bool composingBefore = false;
  bool committed = false;
  bool composedNow = false;  ///< Something was composed in this frame.
};

}  // namespace vorn
