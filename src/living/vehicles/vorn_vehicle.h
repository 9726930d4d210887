#pragma once

#include <vector>

#include "platform/physics/character_controller.h"
#include "player/control/rideable.h"

namespace vorn {

class Animator;
class ParticleSystem;
class TouchInputScript;
class ThirdPersonCamera;

/// The user's own vehicle: it cruises along the joystick relative to the camera, boosts while the boost button is
/// held, and falls when off the ground. In the city only its owner's copy drives; the others follow its room view.
class VornVehicle : public Component, public OwnVehicle {
 public:
  bool OnBoost = false;   ///< The boost button is held (ground vehicles).
  bool OnFlight = false;  ///< The boost button is held (boards and flyers).
  std::string OwnerName;
  Ref<Object> Owner;
  /// The owner avatar's animator, once SetAnimaitorView has found it.
  Ref<Animator> OwnerAnimator;
  Ref<CharacterController> VehicleController;
  Vec3 MoveDirection;
  /// Seats in the vehicle's own space: for one-body avatars, and for the others.
  Vec3 PlayerSitdownPosition, PlayerSitdownPositionBase;
  Vec3 CameraPosition;
  /// Shown while boosting; stopped when the vehicle is created.
  Ref<ParticleSystem> accelEffect;
  bool RideState = false;
  bool BoostMode = false;
  float speed = 3;  ///< Top cruising speed, units a second.
  float accel = 0;  ///< speed × 0.4, taken when created.
  float forwardVelocity = 0;
  float Boost = 1;
  float gravity = -5;  ///< Units a second, downward, when off the ground.
  bool isOnline = false;
  std::vector<Ref<Object>> wheels;
  Vec3 wheelSpeed{0, 0, 1};

  void SetBoost(bool set);
  void SetOwner(const std::string& ownerName, Object& owner);
  /// Sends the owner avatar's animation with the vehicle's room view (true), or stops that (false).
  void SetAnimaitorView(bool set);
  const std::string& GetOwner() const { return OwnerName; }
  bool GetRideState() const { return RideState; }
  Vec3 GetCameraPos() const { return CameraPosition; }
  Vec3 GetRidePos() const override;
  void rideOn() override;
  void rideOff() override;
  Kind GetKind() const override { return Kind::Car; }
  bool IsOnGround() const override { return VehicleController && VehicleController->IsGrounded(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  /// After the drive, on the copy that drives.
  virtual void AfterDrive(float) {}
  bool Drives() const;

 private:
  Routine SpinWheels();
  void Drive(float seconds);

  Ref<TouchInputScript> touchHandler;
  Ref<ThirdPersonCamera> observer;
};

/// A hover board: it hops while the boost button is held, every `jumpDelay` seconds, in the air too.
class BoardVehicle : public VornVehicle {
 public:
  float jumpheight = 0.65f;
  float jumpDelay = 0.9f;
  float upSpeed = 10;
  float downSpeed = 1;
  float jumpCount = 0;
  Vec3 velocity;
  /// The board's own animation, with its "Jump" trigger; it runs only on the copy that drives.
  Ref<Animator> anim;

  Kind GetKind() const override { return Kind::Board; }

 protected:
  void OnCreate() override;
  void AfterDrive(float seconds) override;
};

/// Climbs while the boost button is held, up to MaxFlight, and sinks slowly when it is let go.
class FlightVehicle : public VornVehicle {
 public:
  float upspeed = 1;
  float MaxFlight = 15;

  Kind GetKind() const override { return Kind::Flight; }
  /// This frame's climb: while the boost button is held, with a rider, below MaxFlight.
  void LiftingMobile();
  void Lifting() { LiftingMobile(); }

 protected:
  void OnCreate() override;
  void AfterDrive(float) override { LiftingMobile(); }
};

}  // namespace vorn
