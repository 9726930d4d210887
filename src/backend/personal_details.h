#pragma once

#include <string>
#include <string_view>

// The log is for developers, and may be sent to one: it holds no player's e-mail address or phone number.
namespace vorn {

/// What the log shows in place of a personal detail: "" for an empty one, else "(hidden)".
std::string_view HiddenDetail(std::string_view value);

/// A JSON text for the log, with the value of every member named "email" or "phone" (in any case, at any depth)
/// given as HiddenDetail. A text that is not JSON gives "(not JSON)", since it may hold anything.
std::string WithoutPersonalDetails(std::string_view jsonText);

}  // namespace vorn
