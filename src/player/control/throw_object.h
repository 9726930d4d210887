#pragma once

#include "platform/physics/rigid_body.h"

namespace vorn {

/// A prop that can be picked up, carried and thrown away from the camera. The other players do not see it.
class throwObject : public Component {
 public:
  /// The holder must be nearer than this to keep hold of it.
  static constexpr float max_distance = 1;

  float throwforce = 2000;
  Ref<RigidBody> rb;
  /// What is carried, and what carries it. A throw forgets the holder.
  Ref<Object> pickup, tempParents;
  /// Between the two, when there last was a holder.
  float distance = 0;
  /// Where it was let go.
  Vec3 objectPos;
  bool isHolding = false;
  /// While set, it is thrown as soon as it is held.
  bool throwing = false;

  /// Picks it up, if it is within reach.
  void Grap();
  void throwThis();
  /// Makes an animated character flinch.
  void CheckHitting(Object& player, Vec3 point);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Strike(const Contact& contact);
};

}  // namespace vorn
