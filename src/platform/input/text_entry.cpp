/*
 * Connects text editing and the clipboard to the shared InputState and to SDL. Begin and End set
 * the flag by which InputState::KeyPress hides keys from Input, and switch SDL's text input along
 * with it if video is running.
 */
#include "platform/input/text_entry.h"

#include <SDL.h>

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/input_state.h"
#include "platform/scene/time.h"

namespace vorn {
namespace {

// How long after KeepComposition a matching text still counts as its echo; later it is taken as
// typed.
constexpr double kEchoSeconds = 0.15;

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) && !Device::IsHeadless(); }

}  // namespace

void TextEntry::Begin() {
  InputState& state = InputState::Get();
  state.enteringText = true;
  // A held key shows as released this frame. The physical keys stay as they are, so a key still
  // down goes on counting as a repeat.
  for (Switch& key : state.keys) key = {.held = false, .changed = key.held};
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void TextEntry::End() {
  InputState::Get().enteringText = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool TextEntry::IsActive() { return InputState::Get().enteringText; }

std::span<const Keystroke> TextEntry::Keystrokes() { return InputState::Get().keystrokes; }

void TextEntry::KeepComposition(std::string composition) {
  InputState& state = InputState::Get();
  state.echo = std::move(composition);
  state.echoDeadline = Time::RealNow() + kEchoSeconds;
  if (HasDesktop()) SDL_ClearComposition();
}

void TextEntry::SetCaretRect(Rect rect) {
  if (!HasDesktop()) return;
  // SDL measures from the top left: with a screen 600 high, a rect whose top is at 100 gets y 500.
  const Vec2i corner(rect.x, Screen::Size().y - rect.Max().y), size(rect.Size());
  SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
}

std::string Clipboard::Get() {
  if (!HasDesktop()) return InputState::Get().clipboard;
  // SDL allocates this text, and it must go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::Set(const std::string& text) {
  InputState::Get().clipboard = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace vorn
