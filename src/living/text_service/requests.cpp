/*
 * Builds the requests that the header's coroutines send and logs the service's error replies; a
 * failed build comes back as false and an unreadable error body as a log line.
 */
#include "living/text_service/requests.h"

namespace vorn::Reqs {

void Requests::SetHeaders(HttpRequest& request, const Headers& headers) {
  for (const auto& [name, value] : headers) request.SetHeader(name, value);
}

bool Requests::Prepare(std::optional<HttpRequest>& request, HttpMethod method, const std::string& url,
                       const std::optional<Headers>& headers) {
  try {
    // Built in the caller's optional, which lives across its waits. If a header then throws, the
    // optional stays filled, so only the return value tells success.
    request.emplace(method, url);
    if (headers) SetHeaders(*request, *headers);
    return true;
  } catch (const std::exception&) {
    // The message could quote a header, and the key is one.
    Log::Warning("Error: the request to the text service cannot be made");
    return false;
  }
}

void Requests::LogErrorBody(const HttpResponse& response) {
  try {
    Log::Warning("{}", ParseJson<ChatGPTResError>(response.Text()).error.message);
  } catch (const JsonError&) {
    Log::Warning("The error's reply cannot be read");
  }
}

}  // namespace vorn::Reqs
