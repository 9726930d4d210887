#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace vorn {

/// Where a bone is, counted from its rest pose.
struct BonePose {
  Vec3 offset;
  Quat rotation;
  Vec3 scale{1};

  static BonePose Blend(const BonePose& from, const BonePose& to, float t);
};

/// A motion of named objects below an Animator. A bone without a track stays at rest.
struct AnimationClip {
  struct Key {
    float time = 0;
    BonePose pose;
  };
  struct Track {
    std::string bone;
    std::vector<Key> keys;  ///< In order of time, joined by straight lines.

    /// `hint` is the caller's to keep between samples of this track, starting at 0: a track sampled forward, a frame
    /// at a time, then finds its keys in a step instead of a search. Any time gives the same pose whatever the hint.
    BonePose Sample(float time, size_t& hint) const;
  };
  struct Event {
    float time = 0;
    std::string name;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace vorn
