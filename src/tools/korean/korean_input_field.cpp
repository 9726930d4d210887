/*
 * A text field that logs what it holds as it grows, with helpers that show which characters
 * survive EUC-KR.
 */
#include "tools/korean/korean_input_field.h"

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/storage/code_pages.h"

namespace vorn {
namespace {

/// Into EUC-KR and back out.
std::optional<std::string> ThroughEucKr(std::string_view text) {
  // Nothing comes back if either direction fails.
  const std::optional<std::string> bytes = CodePages::FromUtf8(text, kEucKr);
  return bytes ? CodePages::ToUtf8(*bytes, kEucKr) : std::nullopt;
}

}  // namespace

// Takes and gives UTF-8, as EUCKR_TO_UTF8 does: both are the same round trip.
std::optional<std::string> KoreanInputField::UTF8_TO_EUCKR(std::string_view strUTF8) { return ThroughEucKr(strUTF8); }

std::optional<std::string> KoreanInputField::EUCKR_TO_UTF8(std::string_view strEUCKR) { return ThroughEucKr(strEUCKR); }

void KoreanInputField::Append(char32_t input) {
  // The base goes first, so that the log shows the text after the character was handled.
  TextField::Append(input);
  Log::Info("output -> {}", Text());
}

void KoreanInputField::OnSubmit() { TextField::OnSubmit(); }

void KoreanInputField::OnFrame() {
  // Acts on the release, so holding the key flips the mode once.
  if (Input::Released(Key::LeftAlt)) koreanMode = !koreanMode;
  // Asked, and not yet used for anything.
  [[maybe_unused]] const bool erasing = Input::Held(Key::Delete) || Input::Held(Key::Backspace);
}

}  // namespace vorn
