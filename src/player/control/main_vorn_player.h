#pragma once

#include "core/update_manager.h"
#include "map/rides/chair_object.h"
#include "player/control/my_vorn_player.h"

namespace vorn {

class OwnVehicle;
class PublicTransport;
class Rideable;

/// The player's controller: walking, two jumps, potions, rides and seats. The jump button is the ride button too.
class MainVornPlayer : public MyVornPlayer, public IUpdateable, public Sitter {
 public:
  /// The potion at work. `Giant` is the mini potion too.
  enum class MoveState { Normal, HighJump, Fly, Giant };
  static constexpr float kWalkSpeed = 2;

  float speed = kWalkSpeed;
  /// Only y is used.
  Vec3 velocity;
  float jumpheight = 0.65f;
  float jumpValue = 1;
  float gravityIncreaseValue = 1;
  /// Seconds from a take-off until the avatar may jump anew.
  float jumpDelay = 0.9f;
  /// Counts `jumpDelay` down, and on below zero.
  float jumpCount = 0;
  bool doubleJump = false;
  /// Whether a first jump is allowed; the character controller knows about the ground.
  bool isGrounded = false;
  MoveState moveState = MoveState::Normal;

  /// A bus stop sets these two: the bus that stands at it, a PublicTransport, and whether the avatar is inside it.
  Ref<Object> traffic;
  bool RideTraffic = false;
  bool isOnBus = false;
  bool isOnlinePlayer = false;
  /// Requests, each raised for a frame.
  bool OnJump = false, OnAction = false;

  void Tick() override;
  Routine TriggerJump() { return Raise(&MainVornPlayer::OnJump); }
  Routine TriggerAction() { return Raise(&MainVornPlayer::OnAction); }

  /// Holds the avatar there for five frames. Ignored while movement is locked.
  void MovePlayerForce(Vec3 position, std::optional<Quat> rotation = {});

  // Potions. A negative time lasts until the next one. Speed goes with any other; the rest replace each other.
  void SetMovementSpeed(float newSpeed) { speed = newSpeed; }
  void SetMovementSpeed(float newSpeed, float time);
  void SetJumpValue(float value, float time);
  void SetFlyValue(float value, float time);
  /// `ratio` is the avatar's new scale.
  void SetGiantValue(float ratio, float time);
  void ReturnToDefaultScale();

  // Rides and seats.
  /// Takes the own vehicle, or else the bus, or else a chair, if one is near.
  void rideOn() override;
  /// Refused in the air and between bus stops.
  void rideOff() override;
  void rideOnBoard() override {}
  void rideOffBoard() override {}
  void CheckChair();
  bool SIT() const { return sit; }
  bool IsSitting() const override { return sit; }
  /// Tells a player who has just come that we are on the bus.
  void BusVisibility();

 protected:
  void OnCreate() override;
  void OnEnable() override { UpdateManager::Register(this); }
  void OnDisable() override;
  /// What the jump button does on the ground besides jumping: in the city, it rides or sits.
  virtual void KeyUpdateMobile();
  /// Tells the daily missions of a jump.
  virtual void ReportJump();

 private:
  Routine Raise(bool MainVornPlayer::* request);
  void RepeatLastingPose();
  Routine Place(Vec3 position, std::optional<Quat> rotation);

  // The steps of a tick.
  void StandUp();
  void Settle();
  void RestoreJumps();
  void Jump();
  void Fall();

  void DrinkLeapingPotion(MoveState state, float value, float gravityFactor, float time, std::string_view icon);
  void StartPotion(float time, std::string_view icon);
  Routine PotionTimer(float time);
  void Resize(float scale);

  void BoardVehicle(Object& holder, OwnVehicle& vehicle);
  void BoardBus(Object& holder, PublicTransport& bus);
  void TakeSeatOn(Object& holder, const Rideable& ride);
  void LeaveVehicle(OwnVehicle& vehicle);
  void LeaveBus(PublicTransport& bus);
  void StepOff(NameHash pose);
  void AnnounceBus();
  Routine SettleOnChair();

  RoutineHandle speedTimer, potionTimer;
  Ref<Object> ridden;
  bool sit = false;
};

}  // namespace vorn
