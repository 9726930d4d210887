#pragma once

#include "core/singleton.h"
#include "platform/physics/collider.h"

namespace vorn {

/// Drops a reward box in front of the local player every `Timer` seconds, from the first room join on. The boxes are
/// this client's own: nobody else sees or collects them.
class PlayReward : public Manager<PlayReward> {
 public:
  static constexpr float kDropAhead = 1, kDropAbove = 4;

  float Timer = 100;
  /// The seconds that were left when a countdown was paused.
  float reTimer = 100;
  /// What the boxes are placed by; the local player once the first countdown has ended without one.
  Ref<Object> Target;
  /// Template paths; only the first is dropped.
  std::vector<std::string> Boxes;
  /// Every box dropped, in order.
  std::vector<Ref<Object>> Reward;
  bool isStop = false;

  /// Starts a countdown beside any that runs.
  void StartTimer();
  /// The running countdown ends within a second, keeping what it had left.
  void stoppedCount() { isStop = true; }
  /// A countdown of what was left, and after it the usual period.
  void reStart();
  void SetTarget(Object& target) { Target = target; }
  void DropBox();

 protected:
  void OnCreate() override;

 private:
  Routine Countdown(float seconds);
};

/// A reward box: the local player's avatar touching it earns `minValue` to `maxValue` - 1 coins. It goes after 30
/// seconds untouched.
class VornItemBox : public Component {
 public:
  static constexpr float kLifetime = 30;

  int maxValue = 200;
  int minValue = 150;
  /// The template made where it was touched, turned to the touch's normal.
  std::string Effect;

  /// Asks the back end for the coins, and announces them once it has paid.
  void rewardtoPlayer();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Touch(const Contact& contact);
  bool taken = false;
};

}  // namespace vorn
