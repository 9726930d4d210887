#pragma once

#include <functional>

#include "platform/http/http.h"
#include "platform/json/record.h"
#include "platform/log/log.h"
#include "platform/scene/callback.h"

/// The usual ways from a finished request to its caller's callback. Each gives a handler for ServerManager::Send.
namespace vorn::reply {

inline constexpr JsonKeys kAnyCase = JsonKeys::IgnoreCase;

inline void LogFailure(const HttpResponse& response) {
  if (!response.Ok()) Log::Warning("{}", response.error);
}

/// Logs the error text when it did not.
inline bool Succeeded(const HttpResponse& response) {
  LogFailure(response);
  return response.Ok();
}

/// Nothing for an empty text or the JSON null. Throws JsonError.
template <class T>
std::optional<T> ReadOptional(std::string_view text, JsonKeys keys = JsonKeys::Exact) {
  return text.empty() ? std::nullopt : ParseJson<std::optional<T>>(text, keys);
}

/// Throws JsonError, also when the text holds no value: a record of defaults would pass for the back end's answer.
template <class T>
T Read(std::string_view text, JsonKeys keys = JsonKeys::Exact) {
  std::optional<T> value = ReadOptional<T>(text, keys);
  if (!value) throw JsonError("JSON: the reply is empty");
  return std::move(*value);
}

/// Nothing, with the reason in the log, for a failed request and for a reply that cannot be read.
template <class T>
std::optional<T> TryRead(const HttpResponse& response, JsonKeys keys = JsonKeys::Exact) {
  try {
    if (Succeeded(response)) return Read<T>(response.Text(), keys);
  } catch (const JsonError& error) {
    Log::Error("{}", error.what());
  }
  return std::nullopt;
}

template <class T>
auto Record(Callback<const T&> callback, JsonKeys keys = JsonKeys::Exact) {
  return [=](const HttpResponse& response) {
    if (Succeeded(response)) callback(Read<T>(response.Text(), keys));
  };
}

template <class T>
auto Record(Callback<const std::optional<T>&> callback, JsonKeys keys = JsonKeys::Exact) {
  return [=](const HttpResponse& response) {
    callback(Succeeded(response) ? ReadOptional<T>(response.Text(), keys) : std::nullopt);
  };
}

/// For a caller that cannot go on without an answer: an unreadable reply is a failure like any other.
template <class T>
auto VitalRecord(Callback<const std::optional<T>&> callback) {
  return [=](const HttpResponse& response) { callback(TryRead<T>(response)); };
}

/// The reply's body is not read.
inline auto Outcome(Callback<bool> callback) {
  return [=](const HttpResponse& response) { callback(Succeeded(response)); };
}

inline auto File(Callback<const Bytes&> callback) {
  return [=](const HttpResponse& response) {
    if (Succeeded(response)) callback(response.body);
  };
}

/// For a file that may well be missing: a failure is not logged.
inline auto OptionalFile(Callback<const std::optional<Bytes>&> callback) {
  return
      [=](HttpResponse& response) { callback(response.Ok() ? std::optional(std::move(response.body)) : std::nullopt); };
}

/// Writes the text of a successful reply to the log before `next` handles it.
inline auto LoggingText(auto next) {
  return [=](const HttpResponse& response) {
    if (response.Ok()) Log::Info("{}", response.Text());
    next(response);
  };
}

/// The same with its status code.
inline auto LoggingStatus(auto next) {
  return [=](const HttpResponse& response) {
    if (response.Ok()) Log::Info("{}", response.status);
    next(response);
  };
}

}  // namespace vorn::reply
