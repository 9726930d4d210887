#pragma once

#include <string>

#include "platform/animation/controller.h"
#include "platform/widgets/pointer.h"

namespace vorn {

class Animator;
class CharacterController;
class RoomView;

/// A world pet: it keeps between one and six units of its owner's avatar on foot, and is put back beside the owner
/// when it falls farther behind. Only the copy that the owner's client made follows; the room's other copies follow
/// its room view. A tap on the owner's copy asks whether to send it back.
class VornPet : public PointerTarget {
 public:
  static constexpr NameHash kMoveSpeed{"MoveSpeed"};
  static constexpr NameHash kJump{"Jump"};
  static constexpr float kQuestSeconds = 60;

  // Where it stands in the shop's preview.
  Vec3 shopPosition{0};
  float shopAngle = 0;  ///< Degrees of yaw.
  float shopScale = 1;
  Ref<RoomView> pv;
  std::string OwnerName;
  Ref<Animator> animator;
  Ref<CharacterController> Controller;
  /// The owner's avatar, on the copy that the owner's client made.
  Ref<Object> OwnerTransform;
  float minDistance = 1;  ///< Closer than this it stands still.
  float maxDistance = 6;  ///< Farther than this it is put back.
  Vec3 MoveDirection{0};
  Vec3 velocity{0};  ///< Falling, units a second.
  float speed = 1.5f;

  const std::string& GetOwner() const { return OwnerName; }
  void SetOwner(const std::string& name) { OwnerName = name; }
  void SetOwnerTransform(Object& owner) { OwnerTransform = owner; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  bool Takes(PointerAction action, const PointerEvent& event) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;

 private:
  Routine CountForMission();
};

}  // namespace vorn
