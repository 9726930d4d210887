#include "platform/animation/clip.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

/// A rise of ten a second, a step from 10 to 20 at one second, and a hold from two seconds on.
const AnimationClip::Track kTrack{
    "Arm", {{0, {kUp * 0.0f}}, {1, {kUp * 10.0f}}, {1, {kUp * 20.0f}}, {2, {kUp * 30.0f}}, {3, {kUp * 30.0f}}}};

TEST(AnimationTrack, GivesTheSamePoseWhateverOrderItIsSampledIn) {
  // Forward a frame at a time, across the step, past the end, back to the start as a loop does, and in jumps.
  const std::pair<float, float> samples[] = {
      {0, 0}, {0.25f, 2.5f}, {0.5f, 5},  {0.999f, 9.99f}, {1, 20}, {1.5f, 25},     {2, 30}, {2.5f, 30}, {4, 30},
      {0, 0}, {0.1f, 1},     {2.5f, 30}, {0.75f, 7.5f},   {-1, 0}, {1.25f, 22.5f}, {1, 20}, {0.5f, 5},
  };
  size_t hint = 0;
  for (const auto& [time, height] : samples) {
    EXPECT_NEAR(kTrack.Sample(time, hint).offset.y, height, 1e-4f) << "at " << time;
    size_t fresh = 0, stale = kTrack.keys.size() + 7;
    EXPECT_NEAR(kTrack.Sample(time, fresh).offset.y, height, 1e-4f) << "at " << time << " from the first key";
    EXPECT_NEAR(kTrack.Sample(time, stale).offset.y, height, 1e-4f) << "at " << time << " from a hint out of range";
  }
}

TEST(AnimationTrack, AnEmptyTrackStaysAtRest) {
  size_t hint = 3;
  EXPECT_EQ(AnimationClip::Track{}.Sample(1, hint).offset, Vec3());
}

}  // namespace
}  // namespace vorn
