#pragma once

#include "platform/physics/collider.h"

namespace vorn {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets physics move its object, with the shape of the object's box, sphere or capsule collider.
/// Writing the object's pose teleports the body.
class RigidBody : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float bounciness = 0;
  bool useGravity = true;
  bool freezeRotation = false;
  /// Moved only by its pose, like a collider without a body.
  bool isKinematic = false;

  Vec3 velocity;
  Vec3 angularVelocity;  ///< Radians a second about each world axis.

  /// A force or an acceleration acts for one fixed step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

 private:
  void OnCreate() override;
};

}  // namespace vorn
