#include "platform/input/returned_keys.h"

#include <algorithm>
#include <utility>

namespace vorn {
namespace {

/// Letters make syllables; a Korean input method keeps every one of them.
bool IsLetter(const WindowKeyPress& press) {
  return press.text.size() == 1 &&
         ((press.text[0] >= 'a' && press.text[0] <= 'z') || (press.text[0] >= 'A' && press.text[0] <= 'Z'));
}

bool IsModifier(const WindowKeyPress& press) { return press.key >= Key::LeftShift && press.key <= Key::RightAlt; }

}  // namespace

void ReturnedKeys::Pressed(WindowKeyPress press) {
  keyJustWentDown = false;
  if (last) unanswered.push_back(std::move(*last));
  last = std::move(press);
}

void ReturnedKeys::Answered(bool down) {
  keyJustWentDown = down;
  if (last && last->down == down) last.reset();
}

void ReturnedKeys::Composed(std::string_view text) {
  keyJustWentDown = false;
  composition = text;
}

bool ReturnedKeys::Holds(std::string_view text) {
  const bool holds = std::exchange(keyJustWentDown, false) && !composition.empty();
  if (holds) held.emplace_back(text);
  return holds;
}

std::vector<ModifierChange> ReturnedKeys::Replay() {
  if (last) unanswered.push_back(std::move(*last));
  last.reset();
  const bool composing = !composition.empty();
  // A frame that leaves a composition standing with no letter in it: the input method used its keys (a conversion).
  const bool keptByMethod = composing && std::ranges::none_of(unanswered, IsLetter);
  bool letterBefore = false;
  bool replayed = !held.empty();
  for (std::string& text : held) InputFeed::Text(std::move(text));
  held.clear();
  std::vector<ModifierChange> modifiers;
  for (const WindowKeyPress& press : unanswered) {
    if (IsModifier(press)) {
      InputFeed::KeyPress(*press.key, press.down);
      modifiers.push_back({*press.key, press.down});
      continue;
    }
    if (IsLetter(press)) {
      letterBefore = true;
      continue;
    }
    // Backspace takes a letter off the syllable being composed.
    if (keptByMethod || (press.key == Key::Backspace && (composingBefore || letterBefore))) continue;
    if (press.key) {
      InputFeed::KeyPress(*press.key, true);
      InputFeed::KeyPress(*press.key, false);
    }
    if (!press.text.empty()) InputFeed::Text(press.text);
    replayed = true;
  }
  // Typed text ends a composition; the input method's goes on after it.
  if (replayed && composing) InputFeed::Composition(composition);
  unanswered.clear();
  composingBefore = composing;
  return modifiers;
}

}  // namespace vorn
