#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace vorn {

enum class Status {
  Ok = 200,
  Found = 302,
  BadRequest = 400,
  Unauthorized = 401,
  PaymentRequired = 402,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  Conflict = 409,
  TooLarge = 413,
  InternalError = 500,
};

/// Ends a request and undoes what it had changed. The message goes to the caller and the log, so it never quotes a
/// value of the request.
struct Refusal : std::runtime_error {
  Refusal(Status refusedWith, const std::string& message) : std::runtime_error(message), status(refusedWith) {}

  Status status;
};

inline void Require(bool holds, Status otherwise, std::string_view message) {
  if (!holds) throw Refusal(otherwise, std::string(message));
}

/// What a look-up found, or a refusal that says "No such <what>".
template <class T>
T Found(std::optional<T> thing, std::string_view what) {
  if (!thing) throw Refusal(Status::NotFound, "No such " + std::string(what));
  return std::move(*thing);
}

}  // namespace vorn
