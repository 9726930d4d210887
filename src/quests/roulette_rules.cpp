/*
 * Picks a slice from a weighted draw, a stop angle inside that slice, and moves the wheel there in
 * two phases.
 */
#include "quests/roulette_rules.h"

#include <algorithm>

namespace vorn::roulette {

int SliceOf(int draw) {
  for (int k = 0; k < kSlices; ++k) {
    if (draw < kSliceEnds[k]) return k;
  }
  return kSlices - 1;
}

int StopAngle(int slice, RandomSource& random) {
  const int middle = static_cast<int>(kSliceDegrees) * slice;
  return random.Range(middle - 22, middle + 22);
}

float WheelPath::Step(float delta) {
  if (phase == Phase::Slowing) {
    if (elapsed < kSlowingSeconds) {
      elapsed += delta;
      // A frame of 0.1 s closes 7% of the gap; the clamp keeps a long frame from overshooting.
      turn += (target - turn) * std::clamp(delta * kPull, 0.0f, 1.0f);
      ++slowingSteps;
      return turn;
    }
    // The frame whose test ends the slowing begins the run-out.
    phase = Phase::RunOut;
    rest = target - turn;
    elapsed = 0;
  }
  if (phase == Phase::RunOut) {
    elapsed += delta;
    // The rest is fixed when the run-out begins, so the speed stays even.
    turn += rest * delta;
    ++runOutSteps;
    if (elapsed >= kRunOutSeconds) phase = Phase::Done;
  }
  return turn;
}

}  // namespace vorn::roulette
