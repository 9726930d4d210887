#pragma once

#include <array>
#include <string>
#include <vector>

#include "backend/records/pet.h"
#include "platform/widgets/pointer.h"

namespace vorn {

class RoomView;
class TextField;

/// The treat bowl on a personal pet: shown when the pet starts to eat, emptied bite by bite, hidden after the third.
class AIVornPetFood : public Component {
 public:
  /// The pieces in bite order.
  std::vector<Ref<Object>> treat;
  /// Bite i takes the pieces from entry i up to, not including, entry i + 1.
  std::array<int, 4> treatCount{0, 5, 10, 15};

  void Enter();
  /// Hides the pieces of bite 0, 1 or 2 that the bowl has; another number hides nothing.
  void Excute(int bite);
  /// Fills the bowl again and hides it.
  void Exit();
};

/// The naming window, opened when a personal pet without a named record is summoned. Yes creates the record and
/// summons the pet; closing it sends the pet away and gives the player back the stick.
class AIVornPetNameUI : public Component {
 public:
  Ref<TextField> inputField;
  /// The question whether the name is right.
  Ref<Object> UI;
  vorn::PetType type = vorn::PetType::None;
  int32_t productCode = 0;

  void Init(vorn::PetType kind, const std::string& code);
  /// Asks whether the name is right, once one is typed.
  void Next();
  void Yes();
  void No();
  void Exit();
};

/// The walk window, opened by the walk word in the chat.
class AIVornPetPicnicUI : public Component {
 public:
  void Init() {}
  /// Closes the window first, then starts the walk.
  void Yes();
  void No();
};

/// On the personal pet's tap collider: a tap on one's own pet asks whether to send it back.
class AIVornPetRayCheck : public PointerTarget {
 public:
  Ref<RoomView> pv;

 protected:
  void OnStart() override;
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

/// Shows the face of the pet's "FaceAnimation" parameter: on every copy, since the room sends the parameters.
class PetFace : public Component {
 public:
  /// By the face's number: normal, happy, sad, angry.
  std::array<Ref<Object>, 4> faces;

 protected:
  void OnLateFrame() override;

 private:
  int shown = -1;
};

}  // namespace vorn
