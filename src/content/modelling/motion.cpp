/*
 * Samples a pose function at even steps into one key track per bone name, then hands the tracks to
 * a new clip in name order.
 */
#include "content/modelling/motion.h"

namespace vorn {

AnimationClipPtr MakeMotion(std::string name, float seconds, bool loop,
                            const std::function<void(Posture&, float)>& pose) {
  constexpr float kKeysPerSecond = 30;
  constexpr int kFewestSteps = 16;
  // The product is cut to whole steps: 2 s gives 60 steps and 61 keys, while 0.32 s would give
  // only 9 and is raised to 16.
  const int steps = std::max(kFewestSteps, static_cast<int>(seconds * kKeysPerSecond));
  const auto phaseOf = [&](int step) { return static_cast<float>(step) / static_cast<float>(steps); };

  std::map<std::string, std::vector<AnimationClip::Key>> keys;
  for (int step = 0; step <= steps; ++step) {
    Posture posture;
    pose(posture, phaseOf(step));
    for (const auto& [bone, bonePose] : posture) {
      auto& track = keys[bone];
      // A bone's first mention fills its track with rest keys to the end, so `track[step]` exists
      // and steps that leave the bone out keep it at rest.
      for (int rest = static_cast<int>(track.size()); rest <= steps; ++rest) track.push_back({phaseOf(rest) * seconds});
      track[step].pose = bonePose;
    }
  }
  auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, loop);
  for (auto& [bone, track] : keys) clip->tracks.push_back({bone, std::move(track)});
  return clip;
}

}  // namespace vorn
