#include "backend/api_call.h"

#include "platform/http/url.h"

namespace vorn {

std::string EscapeAddressValue(std::string_view value) {
  // Dots need no escape, but these two would step through the path.
  if (value == ".") return "%2E";
  if (value == "..") return "%2E%2E";
  return PercentEncode(value);
}

ApiCall ApiCall::AsUser() && { return {std::move(request), Credential::UserToken}; }

ApiCall ApiCall::AsAdmin() && { return {std::move(request), Credential::AdministrationKey}; }

ApiCall ApiCall::NoCache() && { return {std::move(request.SetHeader("Cache-Control", "no-cache")), credential}; }

ApiCall ApiCall::Form(const ApiFields& fields) && {
  return {std::move(request.SetForm({fields.begin(), fields.end()})), credential};
}

ApiCall ApiCall::Files(const std::vector<HttpFilePart>& files, const ApiFields& fields) && {
  return {std::move(request.SetMultipart({fields.begin(), fields.end()}, files)), credential};
}

ApiCall ApiCall::JsonBody(std::string_view text) && {
  request.SetHeader("Content-Type", "application/json");
  return std::move(*this).RawBody(text);
}

ApiCall ApiCall::RawBody(std::string_view text) && { return {std::move(request.SetBody(AsBytes(text))), credential}; }

}  // namespace vorn
