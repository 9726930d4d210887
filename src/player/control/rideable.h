#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace vorn {

/// What the local avatar asks of something that it rides. A component of that object implements it.
class Rideable {
 public:
  /// The seat, in the object's own space.
  virtual Vec3 GetRidePos() const = 0;
  /// The avatar has become its child.
  virtual void rideOn() = 0;
  /// The avatar stands beside it again.
  virtual void rideOff() = 0;

  /// The local avatar is about to board anything. Its pet leaves the world.
  static inline Signal<> onBoarding;

 protected:
  ~Rideable() = default;
};

/// A vehicle that the user has summoned. Its object is destroyed when the avatar gets off.
class OwnVehicle : public Rideable {
 public:
  enum class Kind { Car, Board, Flight };

  /// The signed-in user's, if there is one; whoever summons it says so here.
  static inline Ref<Object> summoned;
  /// True once the avatar is on it, false once it is off. The boost button shows meanwhile.
  static inline Signal<bool> onRidden;

  virtual Kind GetKind() const = 0;
  /// A flying vehicle can be left only then.
  virtual bool IsOnGround() const = 0;

 protected:
  ~OwnVehicle() = default;
};

/// A bus.
class PublicTransport : public Rideable {
 public:
  /// Whether it stands at a stop.
  virtual bool IsRidable() const = 0;
  virtual void SetOwner(const std::string& riderName, Object& rider) = 0;

 protected:
  ~PublicTransport() = default;
};

}  // namespace vorn
