/*
 * Reads a pose from JSON over the defaults and refuses it if a number of any part exceeds a
 * million either way. NaN fails the comparison and is refused too.
 */
#include "server/store/pose.h"

#include "server/refusal.h"

namespace vorn {

BuildingPose BuildingPose::From(const Json& record) {
  constexpr float kLargest = 1e6;
  BuildingPose pose;
  ReadJson(record, pose);
  const auto check = [](auto... numbers) {
    Require(((std::abs(numbers) <= kLargest) && ...), Status::BadRequest, "The pose is out of range");
  };
  pose.VisitJsonFields([&](const auto&... parts) { (parts.VisitJsonFields(check), ...); });
  return pose;
}

}  // namespace vorn
