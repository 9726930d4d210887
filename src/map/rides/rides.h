#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vorn {

class RoomView;

/// Turns for ever about one of its own axes.
class RotateObject : public Component {
 public:
  float rotateSpeed = 10;  ///< Degrees a second.
  Vec3 rotateAxis = kUp;

 private:
  void OnFrame() override { object.Rotate(rotateAxis * rotateSpeed * Time::Delta()); }
};

/// Moves while it is enabled. With a room view on its object, it stands still until this player is in a room and owns
/// the view; the others see it move through the view.
class Ride : public Component {
 public:
  Ref<RoomView> pv;

 protected:
  virtual Routine Move() = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine MoveOnceOwned();
};

class FerrisWheelObject : public Ride {
 public:
  static constexpr const char* kRotateCabin = "RotateCabin";

  float rotateSpeed = 10;  ///< Degrees a second.
  Vec3 rotateAxis = kUp;
  std::vector<Ref<Object>> cabin;
  float rotateSpeedCabin = 10;
  Vec3 rotateAxisCabin = kUp;

  /// The owner calls this on the other players' wheels.
  void RotateCabin(float angle);

 private:
  void OnCreate() override;
  Routine Move() override;
};

/// A ship that swings out to each angle in turn, first one way and then the other.
class VikingObject : public Ride {
 public:
  /// The share of the way left that it covers in a second.
  float rotateSpeed = 10;
  std::vector<float> values;
  Vec3 axis = kRight;

 private:
  Routine Move() override;
};

}  // namespace vorn
