/*
 * Takes addresses apart with libcurl's URL parser, and turns text into its percent-encoded or
 * form-encoded shape and back. Url keeps the query encoded, so that a separator inside a value
 * stays distinct from a real one. QueryValue decodes on demand through DecodeForm, which splits
 * first and decodes each piece after. Parse can fail with an empty optional, while the decoders
 * copy a malformed escape as it stands.
 */
#include "platform/http/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr uint8_t kLoopbackNetwork = 127;

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* found = nullptr;
  if (curl_url_get(url, part, &found, flags) != CURLUE_OK) return {};
  return std::unique_ptr<char, decltype(&curl_free)>(found, curl_free).get();
}

std::string LowerCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string DecodeFormText(std::string_view encoded) {
  std::string text(encoded);
  // Plus signs go first, so that an escaped one survives: "a+b%2Bc" becomes "a b+c".
  std::ranges::replace(text, '+', ' ');
  return PercentDecode(text);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  // The parser takes a C string and would stop at a zero byte, checking only the part before it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  // The parser that also sends requests, so that what is checked is what is fetched.
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  CURLU* handle = parsed.get();
  constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS | CURLU_NO_AUTHORITY;
  if (curl_url_set(handle, CURLUPART_URL, std::string(text).c_str(), kFlags) != CURLUE_OK) return std::nullopt;

  Url url{.scheme = LowerCase(PartOf(handle, CURLUPART_SCHEME)),
          .host = LowerCase(PartOf(handle, CURLUPART_HOST)),
          .port = std::atoi(PartOf(handle, CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str()),
          .path = PartOf(handle, CURLUPART_PATH),
          .query = PartOf(handle, CURLUPART_QUERY),
          .fragment = PartOf(handle, CURLUPART_FRAGMENT)};
  // CURLU_NO_AUTHORITY lets an empty host through, which is fine for other schemes but not for a
  // web address.
  if (url.IsWeb() && url.host.empty()) return std::nullopt;
  return url;
}

bool Url::IsLoopback() const {
  uint8_t address[sizeof(in_addr)];
  if (inet_pton(AF_INET, host.c_str(), address) == 1) return address[0] == kLoopbackNetwork;
  return host == "localhost" || host == "[::1]";
}

std::optional<std::string> Url::QueryValue(std::string_view name) const {
  for (auto& [key, value] : DecodeForm(query)) {
    if (key == name) return std::move(value);
  }
  return std::nullopt;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // A char may be negative; the cast keeps each byte at two digits, so "é" in UTF-8 gives
      // "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  constexpr size_t kEscapeLength = 3;
  std::string decoded;
  while (!text.empty()) {
    uint8_t byte = 0;
    // from_chars must stop right after the second digit: "%41" becomes "A", but in "%4G" it stops
    // early and the "%" is copied alone.
    const bool escape =
        text[0] == '%' && text.size() >= kEscapeLength &&
        std::from_chars(text.data() + 1, text.data() + kEscapeLength, byte, 16).ptr == text.data() + kEscapeLength;
    decoded += escape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(escape ? kEscapeLength : 1);
  }
  return decoded;
}

std::string EncodeForm(const HttpFields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += '&';
    text += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return text;
}

HttpFields DecodeForm(std::string_view text) {
  HttpFields fields;
  for (const std::string_view field : Split(text, '&')) {
    if (field.empty()) continue;
    const std::string_view name = field.substr(0, field.find('='));
    // Without a "=" the name is the whole field, and the minimum keeps substr in range: "b" gets
    // an empty value.
    fields.emplace_back(DecodeFormText(name), DecodeFormText(field.substr(std::min(name.size() + 1, field.size()))));
  }
  return fields;
}

}  // namespace vorn
