#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/http.h"
#include "platform/json/record.h"
#include "platform/log/log.h"
#include "platform/scene/routine.h"

// Posts JSON to a web service and reads its replies into records. Requests run as routines of the caller's component.
namespace vorn::Reqs {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// Read from an error reply of the text service.
struct Error {
  std::string message;
  JSON_FIELDS(message)
};
struct ChatGPTResError {
  Error error;
  JSON_FIELDS(error)
};

class Requests {
 public:
  /// How often a request to the service's "/completions" addresses that was turned away with status 429 is sent
  /// again, and how long it waits before each.
  static constexpr int kMaxRetries = 3;
  static constexpr float kRetrySeconds = 1;

  /// In list order. Throws for a name or value that does not fit a header.
  static void SetHeaders(HttpRequest& request, const Headers& headers);

  /// Posts `json` and hands the reply, read as T, to `callback`. Every way that ends without a reply (an error status,
  /// no answer, a reply that is not a T, a header that does not fit) calls `failed` instead. Header values are never
  /// logged.
  template <class T>
  Routine PostReq(std::string url, std::string json, std::function<void(T)> callback, std::optional<Headers> headers,
                  std::function<void()> failed = {}) {
    for (int attempt = 0;; ++attempt) {
      std::optional<HttpRequest> request;
      if (!Prepare(request, HttpMethod::Post, url, headers)) break;
      request->SetBody(AsBytes(json));
      request->Send();
      co_await Until([&] { return request->IsDone(); });
      const HttpResponse& response = request->Response();
      if (response.Ok()) {
        if (std::optional<T> reply = Read<T>(response)) {
          callback(std::move(*reply));
          co_return;
        }
        break;
      }
      if (!response.Refused()) {
        Log::Warning("Error: {}", response.error);
        break;
      }
      Log::Warning("HTTP Error: {}", response.error);
      // Only the service's own addresses are retried; a proxy answers for itself.
      if (!url.ends_with("/completions")) break;
      LogErrorBody(response);
      if (response.status != kTooManyRequests || attempt == kMaxRetries) break;
      Log::Info("retrying...");
      co_await Seconds(kRetrySeconds);
    }
    if (failed) failed();
  }

  /// The same for a GET, without retries.
  template <class T>
  Routine GetReq(std::string url, std::function<void(T)> callback, std::optional<Headers> headers,
                 std::function<void()> failed = {}) {
    std::optional<HttpRequest> request;
    if (Prepare(request, HttpMethod::Get, url, headers)) {
      request->Send();
      co_await Until([&] { return request->IsDone(); });
      const HttpResponse& response = request->Response();
      if (response.Ok()) {
        if (std::optional<T> reply = Read<T>(response)) {
          callback(std::move(*reply));
          co_return;
        }
      } else {
        Log::Warning("{}{}", response.Refused() ? "HTTP Error: " : "Error: ", response.error);
      }
    }
    if (failed) failed();
  }

 private:
  static constexpr int kTooManyRequests = 429;

  /// False, logged, when the headers do not fit.
  static bool Prepare(std::optional<HttpRequest>& request, HttpMethod method, const std::string& url,
                      const std::optional<Headers>& headers);
  static void LogErrorBody(const HttpResponse& response);

  template <class T>
  static std::optional<T> Read(const HttpResponse& response) {
    try {
      return ParseJson<T>(response.Text());
    } catch (const JsonError& error) {
      Log::Warning("Error: {}", error.what());
      return std::nullopt;
    }
  }
};

}  // namespace vorn::Reqs
