#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http.h"

namespace vorn {

/// An absolute address, taken apart. Scheme and host are lower case; the rest stays encoded.
struct Url {
  std::string scheme;
  std::string host;
  int port = 0;  ///< The scheme's own when the address names none.
  std::string path;
  std::string query;
  std::string fragment;

  static std::optional<Url> Parse(std::string_view text);

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  bool IsLoopback() const;
  /// The decoded value of the first query field with exactly this name.
  std::optional<std::string> QueryValue(std::string_view name) const;
};

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
/// "a=1&b=2", as in a query or a form body.
std::string EncodeForm(const HttpFields& fields);
/// Reads "+" as a blank.
HttpFields DecodeForm(std::string_view text);

}  // namespace vorn
