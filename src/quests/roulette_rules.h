#pragma once

#include <array>

#include "platform/math/random.h"

// The ticket roulette's draw and the wheel's path, without a scene.
namespace vorn::roulette {

enum class Prize { Retry, JumpPotion, PetFood1, GiantPotion, FlyPotion, PetFood2, MiniPotion };

inline constexpr int kSlices = 8;
inline constexpr float kSliceDegrees = 45;
inline constexpr int kFullTurns = 1800;
/// Where each slice's range of the draw 0..999 ends, exclusive.
inline constexpr std::array<int, kSlices> kSliceEnds = {100, 250, 350, 500, 600, 750, 850, 1000};
inline constexpr std::array<Prize, kSlices> kSlicePrizes = {Prize::Retry,       Prize::JumpPotion, Prize::PetFood1,
                                                            Prize::GiantPotion, Prize::Retry,      Prize::FlyPotion,
                                                            Prize::PetFood2,    Prize::MiniPotion};

/// The slice of a draw from 0 to 999.
int SliceOf(int draw);
/// A whole stop angle of the slice, 45k - 22 to 45k + 21 degrees.
int StopAngle(int slice, RandomSource& random);

/// The turn of the wheel, clockwise in degrees, frame by frame: it closes in on the target for 7 seconds, then runs
/// out the rest evenly over about a second. The last turn, after the pause, is exactly the target.
class WheelPath {
 public:
  static constexpr float kSlowingSeconds = 7, kRunOutSeconds = 1, kPull = 0.7f;

  explicit WheelPath(float target) : target(target) {}

  /// One frame of `delta` seconds; gives the turn to show.
  float Step(float delta);
  /// After the run-out's last step.
  bool Done() const { return phase == Phase::Done; }
  float Target() const { return target; }
  float Turn() const { return turn; }
  int Steps(bool slowing) const { return slowing ? slowingSteps : runOutSteps; }

 private:
  enum class Phase { Slowing, RunOut, Done };
  float target;
  float turn = 0;
  float elapsed = 0;
  float rest = 0;
  Phase phase = Phase::Slowing;
  int slowingSteps = 0, runOutSteps = 0;
};

}  // namespace vorn::roulette
