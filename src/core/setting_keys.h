#pragma once

/// The local settings that more than one folder reads or writes.
namespace vorn::setting {

/// The id of the zone that the city loads.
inline constexpr const char* kCurrentZone = "CurrentZone";
/// Present once the store's review has been asked for.
inline constexpr const char* kReview = "Review";

}  // namespace vorn::setting
