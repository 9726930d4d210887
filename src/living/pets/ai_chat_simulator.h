#pragma once

#include <string>

#include "platform/scene/object.h"

namespace vorn {

class AIVornPet;

/// Turns what the local player types in the chat into the personal pet's commands, and makes it smile and look up.
/// The pet makes one when it starts, and it listens while the pet lives.
class AIChatSimulator {
 public:
  explicit AIChatSimulator(Tracked& owner) : lifetime(owner) {}

  /// The local player, when none is set or it is gone.
  Ref<Object> Target();
  /// Starts listening to the chat for this pet.
  void Enter(AIVornPet& commanded);
  void Exit();
  /// Every line that the local player sends.
  void SetMessage(const std::string& line);
  void ConfirmChat();
  void ConfirmFaceChat();

  void CommandStop();
  void CommandCome();
  void CommandOut();
  void CommandJump();
  void CommandPlay();
  void CommandSit();
  void CommandStand();
  void CommandRest();
  void CommandEat();
  void UseFood() { CommandEat(); }

  const std::string& Message() const { return message; }

 private:
  /// Follows the player in that state, coming up to a unit away.
  void Follow(int state);

  Tracked& lifetime;
  Ref<Object> target;
  Ref<AIVornPet> pet;
  std::string message;
  bool entered = false;
};

}  // namespace vorn
