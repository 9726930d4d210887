#include "platform/input/returned_keys.h"

#include <cctype>

namespace vorn {

void ReturnedKeys::Pressed(WindowKeyPress press) {
  if (last) unanswered.push_back(std::move(*last));
  last = std::move(press);
}

void ReturnedKeys::Answered() { last.reset(); }

void ReturnedKeys::Composed(std::string_view composition) {
  composing = !composition.empty();
  composedNow = composedNow || composing;
}

void ReturnedKeys::Committed() { committed = true; }

void ReturnedKeys::Replay() {
  if (last) unanswered.push_back(std::move(*last));
  last.reset();
  if (!composing && (committed || !composingBefore)) {
    for (const WindowKeyPress& press : unanswered) {
      // Several presses in one frame: the letters among them made what was composed.
      if (composedNow && press.text.size() == 1 && std::isalpha(static_cast<unsigned char>(press.text[0]))) continue;
      if (press.key) {
        InputFeed::KeyPress(*press.key, true);
        InputFeed::KeyPress(*press.key, false);
      }
      if (!press.text.empty()) InputFeed::Text(press.text);
    }
  }
  unanswered.clear();
  composingBefore = composing;
  committed = composedNow = false;
}

}  // namespace vorn
