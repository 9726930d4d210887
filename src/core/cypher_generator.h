#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vorn {

/// A text that cannot be deciphered. The message never quotes it.
struct CypherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Keeps configured keys out of plain sight, under the pass phrase of the build settings. Equal texts give equal
/// results, so it is no way to protect data.
struct CypherGenerator {
  /// The result is Base64.
  static std::string Encrypt256(std::string_view textToEncrypt);
  /// Throws CypherError for a damaged text, or one made under another pass phrase.
  static std::string Decrypt256(std::string_view text);
};

}  // namespace vorn
