#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/character_controller.h"

namespace vorn {

class Joystick;
class Label;

/// Tries out the character controller: walks straight on until a wall stops it, waves, and turns away. The joystick
/// takes over while it is pushed.
class Stroller : public Component {
 public:
  Ref<CharacterController> body;
  Ref<Animator> animator;
  Ref<AudioSource> voice;
  Ref<Joystick> joystick;
  /// Shows how many kerbs it has climbed and walls it has met.
  Ref<Label> tally;
  float speed = 1;

 private:
  void OnFrame() override;
  Routine TurnAway();

  RoutineHandle turning;
  float fallSpeed = 0;
  float groundHeight = 0;
  int kerbs = 0;
  int walls = 0;
};

}  // namespace vorn
