#pragma once

/// The local settings that more than one folder reads or writes.
namespace vorn::setting {

/// The id of the zone that the city loads.
inline constexpr const char* kCurrentZone = "CurrentZone";
/// The id of the personal world to open.
inline constexpr const char* kMyWorldId = "MyWorldID";
/// The e-mail that the login form starts with.
inline constexpr const char* kRememberedEmail = "MobileID";
/// Present once the store's review has been asked for.
inline constexpr const char* kReview = "Review";

}  // namespace vorn::setting
