#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

/// Every text in the game is UTF-8. Each invalid sequence reads as U+FFFD.
struct Utf8 {
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view codePoints);
  static bool IsValid(std::string_view text);
  static std::string Repair(std::string_view text);
  /// In code points.
  static size_t Length(std::string_view text);
  /// The first `count` code points.
  static std::string_view Prefix(std::string_view text, size_t count);
};

/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so the result always has one more entry than the text has separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace vorn
