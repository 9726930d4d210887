#pragma once

#include <vector>

#include "platform/widgets/ui_rect.h"

namespace vorn {

/// Slides its element from one anchored position to another when shown; if `repeated`, back and forth for ever.
class KeyFrameUI : public Component {
 public:
  Vec2 start, end;
  bool repeated = false;
  /// Steps each way, 0.02 seconds apart.
  int density = 10;

 private:
  void OnEnable() override { Start(Slide()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Slide();
};

/// Spreads buttons from their parent's centre to where they were when it was created, in a third of a second.
class ClickUIAnimationController : public Component {
 public:
  std::vector<Ref<Object>> animationTargets;

  /// Shows the fan and spreads it again.
  void OnAnimation();

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<Vec3> targetingPoints;
  float timer = 0;
};

/// Hides its object some seconds after each time it is shown.
class DisableOnActive : public Component {
 public:
  float timer = 3;

 private:
  void OnEnable() override;
  Routine CountDown();

  RoutineHandle countdown;
};

/// Turns a rectangle about its z axis, in degrees a second of game time.
class Spinner : public Component {
 public:
  Ref<UiRect> Progress;
  float RotationSpeed = 100;

 private:
  void OnFrame() override { Progress->object.Rotate(kForward * RotationSpeed * Time::Delta()); }
};

/// The same for its own object.
class Rotate : public Component {
 public:
  int speed = 5;

 private:
  void OnFrame() override { object.Rotate(kForward * (static_cast<float>(speed) * Time::Delta())); }
};

}  // namespace vorn
