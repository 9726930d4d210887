/*
 * Walks UTF-8 text through one helper, Next, which moves at least one byte on any input, so every
 * loop over it ends. Decode, Length and Prefix therefore agree on what counts as one code point,
 * invalid sequences included. The remaining functions work on bytes and return views into the
 * caller's text where they cut it.
 */
#include "platform/storage/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace vorn {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Reads one code point and steps over it; negative for an invalid sequence.
UChar32 Next(std::string_view text, size_t& offset) {
  UChar32 codePoint = 0;
  // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the library's own macro.
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), codePoint);
  return codePoint;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string codePoints;
  for (size_t offset = 0; offset < text.size();) {
    const UChar32 codePoint = Next(text, offset);
    codePoints += codePoint < 0 ? kReplacement : static_cast<char32_t>(codePoint);
  }
  return codePoints;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    char sequence[U8_MAX_LENGTH];
    size_t length = 0;
    // UTF-8 has no form for surrogates or for values above 0x10FFFF, and the unsafe macro does not
    // check for them, so they are replaced first.
    const bool valid = codePoint <= 0x10FFFF && !U_IS_SURROGATE(codePoint);
    U8_APPEND_UNSAFE(sequence, length, valid ? codePoint : kReplacement);
    text.append(sequence, length);
  }
  return text;
}

bool Utf8::IsValid(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    if (Next(text, offset) < 0) return false;
  }
  return true;
}

std::string Utf8::Repair(std::string_view text) { return Encode(Decode(text)); }

size_t Utf8::Length(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
  return count;
}

std::string_view Utf8::Prefix(std::string_view text, size_t count) {
  size_t offset = 0;
  // The offset stops only between sequences, so no character is split: two code points of "añb"
  // move it to 1 and then 3, which gives "añ". A larger count than the text has gives all of it.
  for (; offset < text.size() && count > 0; --count) Next(text, offset);
  return text.substr(0, offset);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, fold, fold);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The view shrinks past each separator. "a,,b" yields "a" and an empty piece here, and "b" after
  // the loop.
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace vorn
