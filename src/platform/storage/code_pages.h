#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn {

/// Texts through other code pages than UTF-8, as ICU knows them by name.
struct CodePages {
  /// The bytes of a UTF-8 text in `codePage`; each character that it cannot hold becomes "?". Nothing (logged) when
  /// the platform has no such code page.
  static std::optional<std::string> FromUtf8(std::string_view text, const char* codePage);
  /// A text in `codePage` as UTF-8; each sequence that does not read becomes U+FFFD. Nothing (logged) as above.
  static std::optional<std::string> ToUtf8(std::string_view bytes, const char* codePage);
};

/// EUC-KR is ICU's "euc-kr", which is KS X 1001 alone, not the wider Windows code page.
inline constexpr const char* kEucKr = "euc-kr";

}  // namespace vorn
