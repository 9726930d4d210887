#include "platform/animation/clip.h"

namespace vorn {

BonePose BonePose::Blend(const BonePose& from, const BonePose& to, float t) {
  return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

BonePose AnimationClip::Track::Sample(float time) const {
  if (keys.empty()) return {};
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().pose;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.pose;
  return BonePose::Blend(previous.pose, next->pose, InverseLerp(previous.time, next->time, time));
}

}  // namespace vorn
