/*
 * Converts text between UTF-8 and a named code page with ICU. Both directions go through Convert,
 * which opens a converter for each side and gives nothing, after logging, when a name is unknown
 * or the conversion fails.
 */
#include "platform/storage/code_pages.h"

#include <unicode/ucnv.h>

#include <memory>

#include "platform/log/log.h"

namespace vorn {
namespace {

struct Closer {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, Closer>;

/// The converter with "?" for what it cannot hold, since ICU's own substitute differs from page to page.
Converter Open(const char* codePage) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(codePage, &status));
  if (U_FAILURE(status)) {
    Log::Error("There is no code page {}: {}", codePage, u_errorName(status));
    return nullptr;
  }
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  return converter;
}

/// Through ICU's pivot of UTF-16.
std::optional<std::string> Convert(std::string_view text, const char* from, const char* to) {
  const Converter source = Open(from), target = Open(to);
  if (!source || !target) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // Four bytes of output for each byte of input, plus 4: 10 bytes get 44, and empty text still has
  // a buffer. Output that did not fit would count as a failure below.
  std::string result(text.size() * 4 + 4, '\0');
  const char* in = text.data();
  char* out = result.data();
  // With no pivot buffer given, ICU uses its own, which needs the whole text in one call: hence
  // both flags, reset and flush, are true.
  ucnv_convertEx(target.get(), source.get(), &out, result.data() + result.size(), &in, text.data() + text.size(),
                 nullptr, nullptr, nullptr, nullptr, true, true, &status);
  if (U_FAILURE(status)) {
    Log::Error("The text does not go from {} to {}: {}", from, to, u_errorName(status));
    return std::nullopt;
  }
  // `out` now points just past the last byte written.
  result.resize(static_cast<size_t>(out - result.data()));
  return result;
}

}  // namespace

std::optional<std::string> CodePages::FromUtf8(std::string_view text, const char* codePage) {
  return Convert(text, "UTF-8", codePage);
}

std::optional<std::string> CodePages::ToUtf8(std::string_view bytes, const char* codePage) {
  return Convert(bytes, codePage, "UTF-8");
}

}  // namespace vorn
