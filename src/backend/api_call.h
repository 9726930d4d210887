#pragma once

#include <fmt/format.h>
#include "platform/http/http.h"

namespace vorn {

/// Percent-encodes a value so that it stays one path segment or one query value.
std::string EscapeAddressValue(std::string_view value);

/// `base` and then `path`, with each "{}" replaced by a value, escaped.
template <class... Values>
std::string Address(std::string_view base, fmt::format_string<const Values&...> path, const Values&... values) {
  return std::string(base) + fmt::format(fmt::runtime(path), EscapeAddressValue(fmt::to_string(values))...);
}

/// A form field whose value is a text, a number, or a bool as "true" or "false".
struct ApiField : HttpFields::value_type {
  ApiField(std::string name, const auto& value) : pair(std::move(name), fmt::format("{}", value)) {}
};
using ApiFields = std::vector<ApiField>;

/// A request to the back end, not yet sent; ServerManager adds the credentials that it asks for.
///
///     ApiCall::Post(apiHostv2, "/user/my-pet/{}/name", petId).AsUser().Form({{"data", name}})
struct ApiCall {
  enum class Credential { None, UserToken, AdministrationKey };

  /// For a full address, which goes unchanged.
  static ApiCall Get(std::string url) { return {{HttpMethod::Get, std::move(url)}}; }
  template <class... Values>
  static ApiCall Get(std::string_view base, fmt::format_string<const Values&...> path, const Values&... values) {
    return Get(Address(base, path, values...));
  }
  template <class... Values>
  static ApiCall Post(std::string_view base, fmt::format_string<const Values&...> path, const Values&... values) {
    return {{HttpMethod::Post, Address(base, path, values...)}};
  }
  template <class... Values>
  static ApiCall Delete(std::string_view base, fmt::format_string<const Values&...> path, const Values&... values) {
    return {{HttpMethod::Delete, Address(base, path, values...)}};
  }

  ApiCall AsUser() &&;
  ApiCall AsAdmin() &&;
  ApiCall NoCache() &&;
  ApiCall Form(const ApiFields& fields) &&;
  ApiCall Files(const std::vector<HttpFilePart>& files, const ApiFields& fields = {}) &&;
  ApiCall JsonBody(std::string_view text) &&;
  /// With no content type.
  ApiCall RawBody(std::string_view text) &&;

  HttpRequest request;
  Credential credential = Credential::None;
};

}  // namespace vorn
