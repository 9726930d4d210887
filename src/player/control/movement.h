#pragma once

#include "core/singleton.h"

namespace vorn {

class Joystick;
class VornPlayer;

/// A move in one direction.
class IMoveCommand {
 public:
  /// One frame's worth. The direction is taken in the world and then applied along the object's own axes.
  virtual void Move(Object& obj, float speed) const = 0;
  /// Adds this direction, as `cam` sees it, to `dir`. Up and down add nothing.
  virtual void UpdateMove(const Object& cam, Vec3& dir) const = 0;

 protected:
  ~IMoveCommand() = default;
};

/// The command for one way along one axis.
template <int kX, int kY, int kZ>
class AxisMovement final : public IMoveCommand {
 public:
  void Move(Object& obj, float speed) const override {
    Vec3 direction(0, kY, 0);
    UpdateMove(obj, direction);
    obj.Move(obj.Rotation() * direction * speed * Time::Delta());
  }
  void UpdateMove(const Object& cam, Vec3& dir) const override { dir += cam.Rotation() * Vec3(kX, 0, kZ); }
};

using ForwardMovement = AxisMovement<0, 0, 1>;
using BackwardMovement = AxisMovement<0, 0, -1>;
using RightMovement = AxisMovement<1, 0, 0>;
using LeftMovement = AxisMovement<-1, 0, 0>;
using UpMovment = AxisMovement<0, 1, 0>;
using DownMovment = AxisMovement<0, -1, 0>;

class ICharacterMoveCommand {
 public:
  virtual void Move(VornPlayer& player, const Joystick& joystick) const = 0;

 protected:
  ~ICharacterMoveCommand() = default;
};

/// Only logs: the controllers read the joystick themselves.
class CharacterMove final : public ICharacterMoveCommand {
 public:
  void Move(VornPlayer& player, const Joystick& joystick) const override;
};

/// Moves plain objects, a frame at a time.
class Movement : public Singleton<Movement> {
 public:
  float speed = 5;
  /// UpdateMove leaves alone what is this far from the world's origin.
  float MovementBorder = 30;

  void MoveForward(Object& obj, float Axis) const { _forward.Move(obj, speed * Axis); }
  void MoveBackward(Object& obj, float Axis) const { _backward.Move(obj, speed * Axis); }
  void MoveLeft(Object& obj, float Axis) const { _left.Move(obj, speed * Axis); }
  void MoveRight(Object& obj, float Axis) const { _right.Move(obj, speed * Axis); }
  void MoveUp(Object& obj, float Axis) const { _up.Move(obj, speed * Axis); }
  void MoveDown(Object& obj, float Axis) const { _down.Move(obj, speed * Axis); }
  /// Moves `root` over the ground along one of `obj`'s axes; `vertical` wins over `horizon`.
  void UpdateMove(Object& root, const Object& obj, float horizon, float vertical) const;
  void CharacterMove(VornPlayer& player, const Joystick& joystick) const { _Move.Move(player, joystick); }

 private:
  ForwardMovement _forward;
  BackwardMovement _backward;
  LeftMovement _left;
  RightMovement _right;
  UpMovment _up;
  DownMovment _down;
  vorn::CharacterMove _Move;
};

}  // namespace vorn
