/*
 * Translates SDL's events into InputFeed calls. PumpWindowEvents shows each event to Watch, which
 * keeps ReturnedKeys informed and may hold text back; what is not held goes to Feed, which sorts
 * it by type. Once the queue is empty, Replay feeds the held text and the keys that the input
 * method handed back, so it must come after the loop. Places and motions are turned from SDL's
 * y-down units into pixels with y up on the way.
 */
#include <SDL.h>

#include "platform/device/screen.h"
#include "platform/input/returned_keys.h"
#include "platform/input/text_entry.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

/// By the key's place, so that WASD lies under the same fingers with any layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
  // A stretch of scancodes that lies in the same order as the keys from `key` on. SDL_SCANCODE_3
  // is two past SDL_SCANCODE_1, which gives Digit1 + 2 = Digit3. Reordering the letters, digits or
  // function keys in Key would break this.
  struct Run {
    SDL_Scancode first, last;
    Key key;
  };
  static constexpr Run kRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
                                  {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
                                  {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1}};
  // Digit0 stands here because SDL puts 0 after 9, while Key puts it before 1. Both Enter keys
  // give Enter, and the back button of a phone acts as Escape.
  static const std::map<SDL_Scancode, Key> kSingles = {{SDL_SCANCODE_0, Key::Digit0},
                                                       {SDL_SCANCODE_UP, Key::Up},
                                                       {SDL_SCANCODE_DOWN, Key::Down},
                                                       {SDL_SCANCODE_LEFT, Key::Left},
                                                       {SDL_SCANCODE_RIGHT, Key::Right},
                                                       {SDL_SCANCODE_HOME, Key::Home},
                                                       {SDL_SCANCODE_END, Key::End},
                                                       {SDL_SCANCODE_PAGEUP, Key::PageUp},
                                                       {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
                                                       {SDL_SCANCODE_SPACE, Key::Space},
                                                       {SDL_SCANCODE_RETURN, Key::Enter},
                                                       {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                       {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                       {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                       {SDL_SCANCODE_TAB, Key::Tab},
                                                       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                       {SDL_SCANCODE_DELETE, Key::Delete},
                                                       {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                       {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                       {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                       {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                       {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                       {SDL_SCANCODE_RALT, Key::RightAlt}};
  for (const Run& run : kRuns) {
    if (code >= run.first && code <= run.last) return static_cast<Key>(static_cast<int>(run.key) + code - run.first);
  }
  const auto found = kSingles.find(code);
  return found == kSingles.end() ? std::nullopt : std::optional(found->second);
}

// On a screen of 800 by 600, (0.25, 0.25) from the top left becomes (200, 450) from the bottom
// left.
Vec2 FromFractions(Vec2 fromTopLeft) { return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(Screen::Size()); }

/// A window's points are larger than pixels on a dense display.
Vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
  Vec2i size = Screen::Size();
  // With no such window the screen's own size stands in, so that points count as pixels.
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
  // The half takes the middle of the point: in a window 400 points wide that shows 800 pixels, x
  // 10 becomes 10.5 / 400 * 800 = 21. The lower bound of 1 avoids dividing by a size of zero.
  return FromFractions((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

/// Motion in window points, as pixels with y up.
Vec2 FromWindowMotion(Uint32 windowId, int dx, int dy) {
  Vec2i size = Screen::Size();
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
  // A difference needs no half point: 5 points to the right become 10 pixels when 400 points show
  // 800 pixels.
  return Vec2(dx, -dy) / Vec2(glm::max(size, 1)) * Vec2(Screen::Size());
}

/// Whether the pointer is held, also in a run without a window, where nothing is hidden.
bool cursorLocked = false;

void FeedFinger(const SDL_TouchFingerEvent& event) {
  // SDL can make finger events out of the mouse, but InputState::MousePress already makes a touch
  // of the left button, and the click would count twice.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // The system's ids are arbitrary; the game's are the smallest that are free.
  static std::vector<std::optional<SDL_FingerID>> slots;
  // An empty slot equals no id, so this finds only a finger that is down.
  auto slot = std::ranges::find(slots, event.fingerId);
  if (slot == slots.end()) {
    // A motion or release of a finger whose press was not seen has no slot and is dropped.
    if (event.type != SDL_FINGERDOWN) return;
    slot = std::ranges::find_if(slots, [](const auto& taken) { return !taken; });
    // Emplacing may move the vector's storage, so the iterator it returns must replace the old
    // one.
    if (slot == slots.end()) slot = slots.emplace(slot);
    *slot = event.fingerId;
  }
  // The slot's index is the finger's id. With fingers 0 and 1 down, lifting 0 frees its slot, and
  // the next finger to land becomes 0 again while 1 keeps its id.
  const int fingerId = static_cast<int>(slot - slots.begin());
  const Vec2 position = FromFractions({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return InputFeed::FingerDown(fingerId, position);
  // FingerUp carries no position, so the last place is fed first.
  InputFeed::FingerMove(fingerId, position);
  if (event.type == SDL_FINGERUP) {
    InputFeed::FingerUp(fingerId);
    // The id may be taken again at once; InputState::FingerDown makes a new press wait while the
    // ended touch of the same id is still listed.
    slot->reset();
  }
}

void FeedButton(const SDL_MouseButtonEvent& event) {
  // Clicks that SDL makes from touches are dropped, as the fingers come in by themselves. SDL
  // numbers the extra side buttons above the right one, so only left, middle and right get past
  // this.
  if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
  // InputState::MousePress puts its touch at the last known mouse position, so the click's own
  // place has to arrive before it.
  InputFeed::MouseMove(FromWindowPoint(event.windowID, event.x, event.y));
  const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                : MouseButton::Middle;
  InputFeed::MousePress(button, event.type == SDL_MOUSEBUTTONDOWN);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyAt(event.keysym.scancode);
  const bool down = event.type == SDL_KEYDOWN;
  // Repeats are left out, or holding the key would flip full screen back and forth. The press
  // still goes on to KeyPress below.
  if (key == Key::F11 && down && !event.repeat && InputFeed::fullScreenKeyTakers == 0)
    Screen::SetFullScreen(!Screen::IsFullScreen());
  if (key) InputFeed::KeyPress(*key, down);
}

/// Notes what the input method does with each key, for the keys that it hands back. Whether the event waits.
bool Watch(ReturnedKeys& returned, const SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      // Most window messages are not key presses and leave the notes untouched.
      if (auto press = ReadWindowKeyPress(*event.syswm.msg)) returned.Pressed(std::move(*press));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: returned.Answered(event.type == SDL_KEYDOWN); break;
    case SDL_TEXTEDITING: returned.Composed(event.edit.text); break;
    // Text is the one kind of event that can be held back; Replay feeds it later.
    case SDL_TEXTINPUT: return returned.Holds(event.text.text);
    default: break;
  }
  return false;
}

void Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Runtime::RequestQuit();
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button);
    // The precise value keeps the parts of a notch that smooth wheels and touchpads report.
    case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    case SDL_TEXTEDITING: return InputFeed::Composition(event.edit.text);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // A held pointer has no useful place, so only its relative motion is fed.
      if (cursorLocked) {
        return InputFeed::MouseMotion(FromWindowMotion(event.motion.windowID, event.motion.xrel, event.motion.yrel));
      }
      return InputFeed::MouseMove(FromWindowPoint(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::MouseLeave();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
      return;
    default: return;
  }
}

}  // namespace

void InputFeed::PumpWindowEvents() {
  // Without SDL's events, input can still come from a script or a test through the other feed
  // calls.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  // SDL starts with the input method on, and a Korean one would swallow WASD.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive() && !TextEntry::IsActive()) SDL_StopTextInput();
  // Lives across frames, because a composition may stand for many of them.
  static ReturnedKeys returned;
  // SDL keeps raw window messages off by default, and they are needed only while text is being
  // entered.
  SDL_EventState(SDL_SYSWMEVENT, TextEntry::IsActive() ? SDL_ENABLE : SDL_DISABLE);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (!Watch(returned, event)) Feed(event);
  }
  // SDL tells the input method which modifiers are down, and must know of those that came back.
  for (const auto [key, down] : returned.Replay()) {
    // Must cover each key from LeftShift to RightAlt, which is what Replay can return; at() throws
    // for a missing one.
    static const std::map<Key, SDL_Keymod> kModifiers = {
        {Key::LeftShift, KMOD_LSHIFT},   {Key::RightShift, KMOD_RSHIFT}, {Key::LeftControl, KMOD_LCTRL},
        {Key::RightControl, KMOD_RCTRL}, {Key::LeftAlt, KMOD_LALT},      {Key::RightAlt, KMOD_RALT}};
    // Only the one bit changes: LeftShift coming up clears KMOD_LSHIFT and leaves a held
    // RightShift as it is.
    const int held = SDL_GetModState(), modifier = kModifiers.at(key);
    SDL_SetModState(static_cast<SDL_Keymod>(down ? held | modifier : held & ~modifier));
  }
}

void Input::SetCursorLocked(bool locked) {
  // The static makes the connection once, on the first call, however often the lock changes. At
  // shutdown the pointer is then let go even if no one unlocked it.
  static const bool unlocksAtShutdown =
      (Runtime::OnShutdown().Connect(Forever(), [] { Input::SetCursorLocked(false); }), true);
  (void)unlocksAtShutdown;
  cursorLocked = locked;
  // In relative mode SDL hides the pointer and goes on reporting motion at the window's edge.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

bool Input::CursorLocked() { return cursorLocked; }

}  // namespace vorn
