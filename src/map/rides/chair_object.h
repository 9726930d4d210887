#pragma once

#include "platform/scene/component.h"

namespace vorn {

/// A seat. Its object has a collider, by which the player's search finds it.
class ChairObject : public Component {
 public:
  /// The seat point's offsets along the chair's forward axis, the world's up axis and the chair's right axis.
  Vec3 pos;
  /// Euler angles, added to the chair's own.
  Vec3 rot;

  virtual Vec3 GetRidePos();
  virtual Vec3 GetRideRot() { return object.EulerAngles() + rot; }

 protected:
  Vec3 SeatPoint(float forward, float up, float right) const;
};

/// A seat on a prop that comes in several sizes; outside `clampSize` it removes itself. Unlike a plain chair's, its
/// offsets are right, up and forward.
class ChairObjectProp : public ChairObject {
 public:
  /// The smallest and the largest scale.
  Vec2 clampSize{0.5f, 1};
  /// The offsets at the largest scale; `pos` holds those at the smallest.
  Vec3 maxPos;

  Vec3 GetRidePos() override;

 private:
  void OnStart() override;
};

/// What a moving seat asks of the local avatar. A component on LocalAvatar::object implements it.
class Sitter {
 public:
  virtual bool IsSitting() const = 0;

 protected:
  ~Sitter() = default;
};

/// A seat that moves, and takes the local avatar with it.
class DynamicChairObject : public ChairObject {
 public:
  Ref<Object> player;

  /// Also starts to carry the local avatar, which must be sitting by the end of this frame, until it stands up.
  Vec3 GetRidePos() override;

 private:
  Routine Follow();
};

}  // namespace vorn
