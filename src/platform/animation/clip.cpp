#include "platform/animation/clip.h"

namespace vorn {

BonePose BonePose::Blend(const BonePose& from, const BonePose& to, float t) {
  return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

BonePose AnimationClip::Track::Sample(float time, size_t& hint) const {
  if (keys.empty()) return {};
  // `next` is the first key after the time, as an upper bound gives it; the hint is the last one found.
  const auto isNext = [&](size_t next) {
    return (next == 0 || keys[next - 1].time <= time) && (next == keys.size() || time < keys[next].time);
  };
  size_t next = hint;
  if (next > keys.size() || !isNext(next)) {
    if (next < keys.size() && isNext(next + 1)) {
      ++next;
    } else {
      next = static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    }
  }
  hint = next;
  if (next == 0) return keys.front().pose;
  const Key& previous = keys[next - 1];
  if (next == keys.size()) return previous.pose;
  return BonePose::Blend(previous.pose, keys[next].pose, InverseLerp(previous.time, keys[next].time, time));
}

}  // namespace vorn
