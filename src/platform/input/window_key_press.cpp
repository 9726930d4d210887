// Kept apart, and included last: the X headers make macros of names such as KeyPress and None.
#include "platform/input/returned_keys.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

namespace vorn {
#ifdef SDL_VIDEO_DRIVER_X11
namespace {

// Goes by the symbol on the key, where KeyAt goes by its place. Punctuation has no Key and gives
// nullopt; such a press can still be replayed by its text.
std::optional<Key> KeyOfSymbol(KeySym symbol) {
  struct Run {
    KeySym first, last;
    Key key;
  };
  // Each run needs symbols and keys in the same order: XK_c is two past XK_a and gives Key::C. The
  // digits fit in one run here because X, like Key, puts 0 before 1. Capitals are not listed, as
  // the caller asks for the unshifted symbol.
  static constexpr Run kRuns[] = {{XK_a, XK_z, Key::A},
                                  {XK_0, XK_9, Key::Digit0},
                                  {XK_F1, XK_F12, Key::F1},
                                  {XK_space, XK_space, Key::Space},
                                  {XK_Return, XK_Return, Key::Enter},
                                  {XK_KP_Enter, XK_KP_Enter, Key::Enter},
                                  {XK_Escape, XK_Escape, Key::Escape},
                                  {XK_Tab, XK_Tab, Key::Tab},
                                  {XK_ISO_Left_Tab, XK_ISO_Left_Tab, Key::Tab},
                                  {XK_BackSpace, XK_BackSpace, Key::Backspace},
                                  {XK_Delete, XK_Delete, Key::Delete},
                                  {XK_Home, XK_Home, Key::Home},
                                  {XK_End, XK_End, Key::End},
                                  {XK_Prior, XK_Prior, Key::PageUp},
                                  {XK_Next, XK_Next, Key::PageDown},
                                  {XK_Left, XK_Left, Key::Left},
                                  {XK_Up, XK_Up, Key::Up},
                                  {XK_Right, XK_Right, Key::Right},
                                  {XK_Down, XK_Down, Key::Down},
                                  {XK_Shift_L, XK_Shift_L, Key::LeftShift},
                                  {XK_Shift_R, XK_Shift_R, Key::RightShift},
                                  {XK_Control_L, XK_Control_L, Key::LeftControl},
                                  {XK_Control_R, XK_Control_R, Key::RightControl},
                                  {XK_Alt_L, XK_Alt_L, Key::LeftAlt},
                                  {XK_Alt_R, XK_Alt_R, Key::RightAlt}};
  for (const Run& run : kRuns) {
    if (symbol >= run.first && symbol <= run.last) {
      return static_cast<Key>(static_cast<int>(run.key) + static_cast<int>(symbol - run.first));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<WindowKeyPress> ReadWindowKeyPress(const SDL_SysWMmsg& message) {
  // X's event types start above 0, so 0 matches neither test below when the message is from
  // another window system.
  const int type = message.subsystem == SDL_SYSWM_X11 ? message.msg.x11.event.type : 0;
  if (type != KeyPress && type != KeyRelease) return std::nullopt;
  // A copy, because Xlib's lookups take a pointer to an event they may change, and the message is
  // const.
  XKeyEvent press = message.msg.x11.event.xkey;
  // Index 0 is the symbol without Shift, so Shift and A together still give XK_a.
  WindowKeyPress read{.key = KeyOfSymbol(XLookupKeysym(&press, 0)), .down = type == KeyPress};
  // An empty optional compares less than any key, so an unknown key is no modifier.
  const bool isModifier = read.key >= Key::LeftShift && read.key <= Key::RightAlt;
  if (!read.down) return isModifier ? std::optional(read) : std::nullopt;
  char typed[8] = {};
  KeySym symbol = NoSymbol;
  // One byte less than the buffer, so that the zero at its end survives and `typed` can be read as
  // a string.
  const int length = XLookupString(&press, typed, sizeof typed - 1, &symbol, nullptr);
  constexpr char kFirstPrintable = ' ', kLastPrintable = '~';
  // Enter and Backspace yield control characters, which fall outside this range and leave the text
  // empty. On a US layout Shift and 1 give Digit1 with the text "!".
  if (length == 1 && typed[0] >= kFirstPrintable && typed[0] <= kLastPrintable &&
      !(press.state & (ControlMask | Mod1Mask))) {
    read.text = typed;
  }
  return read;
}
#else
// Without X11 no press is ever noted, so Replay has no keys to feed, though text kept back by
// Holds still goes through it.
std::optional<WindowKeyPress> ReadWindowKeyPress(const SDL_SysWMmsg&) { return std::nullopt; }
#endif

}  // namespace vorn
