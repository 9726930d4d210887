/*
 * Drives a summoned vehicle from the joystick, relative to the camera, on the client that controls
 * it. Each frame OnFrame runs Drive, which handles boost, speed, steering and falling, and then
 * AfterDrive, where a board adds its jump. Input counts only between rideOn and rideOff, which set
 * RideState and move the camera. Wheels turn from the movement actually seen, so they also spin on
 * copies that another client drives.
 */
#include "living/vehicles/vorn_vehicle.h"

#include "core/scene_names.h"
#include "core/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"
#include "platform/rooms/view.h"
#include "platform/scene/scenes.h"
#include "player/cameras/camera_state_controller.h"
#include "player/cameras/smooth_camera_controller.h"
#include "player/control/main_vorn_player.h"
#include "player/control/touch_input_script.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"

namespace vorn {
namespace {

constexpr float kAccelShare = 0.4f;
constexpr float kBoostStart = 3, kBoostCruise = 2, kBoostEase = 0.75f;
constexpr float kTurnFactor = 0.1f;
constexpr float kCoast = 5;
constexpr float kAheadDegrees = 90, kBehindDegrees = 175;
constexpr float kFlightGravityShare = 0.3f;
constexpr NameHash kBoardJumpTrigger("boardJump");
constexpr NameHash kJumpTrigger("Jump");

}  // namespace

void VornVehicle::OnCreate() {
  touchHandler = TouchInputScript::InstIfAny();
  if (CameraStateController* cameras = CameraStateController::InstIfAny()) observer = cameras->main;
  // Worked out once, so a later change of speed leaves it as it is. At a share of 0.4 a standing
  // vehicle needs 2.5 seconds to reach full speed, whatever that speed is.
  accel = speed * kAccelShare;
  AddCommand("SetAnimaitorView", &VornVehicle::SetAnimaitorView);
  isOnline = Scenes::CurrentName() == kCityScene;
  if (!VehicleController) VehicleController = object.As<CharacterController>();
  if (accelEffect) accelEffect->Stop();
}

void VornVehicle::OnEnable() { Start(SpinWheels()); }

// Outside the city scene, or without a room view, the vehicle is local and this client drives it;
// otherwise only the view's owner does.
bool VornVehicle::Drives() const {
  const RoomView* view = object.As<RoomView>();
  return !isOnline || !view || view->IsMine();
}

void VornVehicle::SetBoost(bool set) {
  // One button serves all kinds: a car gets OnBoost, the others OnFlight, and the flag that does
  // not fit the kind is cleared.
  OnFlight = GetKind() != Kind::Car && set;
  OnBoost = GetKind() == Kind::Car && set;
}

void VornVehicle::SetOwner(const std::string& ownerName, Object& owner) {
  OwnerName = ownerName;
  Owner = owner;
}

void VornVehicle::SetAnimaitorView(bool set) {
  if (Owner) {
    if (Animator* found = Owner->GetInChildren<Animator>()) OwnerAnimator = *found;
  }
  RoomView* view = object.As<RoomView>();
  if (!view || !OwnerAnimator) return;
  if (set) {
    view->SyncAnimator(OwnerAnimator);
  } else if (view->SyncedAnimator() == OwnerAnimator.Get()) {
    // Reached only while the view still syncs the owner's animator, so that one set by something
    // else is not dropped.
    view->SyncAnimator(nullptr);
  }
}

Vec3 VornVehicle::GetRidePos() const {
  MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
  const Customizer* look = players ? players->GetCustomizer().Get() : nullptr;
  return look && look->OneBody ? PlayerSitdownPosition : PlayerSitdownPositionBase;
}

void VornVehicle::rideOn() {
  SmoothCameraController::SetTarget(object);
  if (observer) {
    observer->SetFirstCameraPos(CameraPosition);
    observer->SetRidingState(true);
  }
  RideState = true;
}

void VornVehicle::rideOff() {
  MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
  if (players && players->GetMainPlayer()) SmoothCameraController::SetTarget(*players->GetMainPlayer());
  if (observer) {
    observer->SetFirstCameraDefaultPos();
    observer->SetRidingState(false);
  }
  RideState = false;
}

void VornVehicle::OnFrame() {
  if (!Drives() || !VehicleController) return;
  const float seconds = Time::Delta();
  Drive(seconds);
  AfterDrive(seconds);
}

void VornVehicle::Drive(float seconds) {
  if (RideState) {
    if (OnBoost) {
      if (!BoostMode && accelEffect) accelEffect->Play();
      // The first boosted frame jumps to 3, and later ones ease towards 2: a frame of 0.02 s
      // covers 0.015 of the gap, giving 2.985. The clamp keeps a long frame from overshooting.
      // BoostMode tells the first frame from the rest, so it is set only after this line.
      Boost = BoostMode ? Boost + (kBoostCruise - Boost) * std::clamp(seconds * kBoostEase, 0.0f, 1.0f) : kBoostStart;
      BoostMode = true;
    } else if (BoostMode) {
      Boost = 1;
      BoostMode = false;
      if (accelEffect) accelEffect->Stop();
    }
    const Joystick* stick = touchHandler ? touchHandler->MoveJoystick.Get() : nullptr;
    const float h = stick ? stick->Horizontal() : 0;
    float v = stick ? stick->Vertical() : 0;
    if (v != 0) {
      // Speed stays between 0 and the limit; going backwards comes from the direction, not from a
      // negative speed. Only the stick's vertical axis builds it up: pushed purely sideways, the
      // vehicle turns while it slows.
      forwardVelocity = std::min(forwardVelocity + accel * seconds, speed);
    } else {
      forwardVelocity = std::max(forwardVelocity - accel * seconds, 0.0f);
      // Coasting follows the camera: on along its view when the vehicle faces away from it, towards it when it faces
      // it.
      const Object* rig = observer ? observer->object.Parent().Get() : nullptr;
      const Vec3 mine = object.Forward(), theirs = rig ? rig->Forward() : kForward;
      float angle = 0;
      // Normalizing a zero vector would give NaN, as would acos of a dot product that rounding
      // took past 1; hence this test and the clamp.
      if (glm::length(mine) >= 1e-15f && glm::length(theirs) >= 1e-15f) {
        angle =
            glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(mine), glm::normalize(theirs)), -1.0f, 1.0f)));
      }
      const float nudge = kCoast * std::clamp(seconds * 0.001f, 0.0f, 1.0f);
      // Between 90 and 175 degrees v stays 0, so with no sideways input there is no direction and
      // the vehicle does not coast.
      if (angle <= kAheadDegrees) v = kCoast - nudge;
      if (angle >= kBehindDegrees) v = -kCoast + nudge;
    }
    const Vec3 forward = observer ? Flat(observer->object.Forward()) : kForward;
    const Vec3 right = observer ? Flat(observer->object.Right()) : kRight;
    Vec3 direction = v * forward + h * right;
    // Unit length keeps a diagonal push from being faster than a straight one; a near-zero vector
    // becomes exactly zero, which leaves the rotation alone below.
    direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Vec3();
    if (direction != Vec3()) object.SetRotation(glm::slerp(object.Rotation(), LookRotation(direction), kTurnFactor));
    MoveDirection = direction * forwardVelocity;
    VehicleController->Move(MoveDirection * Boost * seconds);
  } else {
    MoveDirection = {};
  }
  // Runs without a rider too, so that a vehicle left in the air comes down. The product is passed
  // as the shift itself, so this fall has a steady speed.
  if (!VehicleController->IsGrounded()) VehicleController->Move({0, gravity * seconds, 0});
}

Routine VornVehicle::SpinWheels() {
  Vec3 last = object.Position();
  for (;;) {
    co_await NextFrame();
    const Vec3 d = object.Position() - last;
    // Steps under 0.00001 units are skipped without moving `last`, so a very slow drift adds up
    // until it counts.
    if (glm::dot(d, d) < 1e-10f) continue;
    last = object.Position();
    for (Object* wheel : wheels) {
      if (wheel) wheel->Rotate(wheelSpeed * Boost);
    }
  }
}

void BoardVehicle::OnCreate() {
  VornVehicle::OnCreate();
  // Drives reads isOnline, which the base OnCreate sets, so that call has to come first.
  if (anim) anim->SetEnabled(Drives());
}

void BoardVehicle::AfterDrive(float seconds) {
  jumpCount -= seconds;
  // On the ground the delay is cancelled, so it limits only jumps made in the air. Clearing the
  // fall speed keeps gravity from piling up while the board stands, which would fling it down at
  // the next ledge.
  if (VehicleController->IsGrounded()) jumpCount = 0, velocity.y = 0;
  if (OnFlight && RideState && jumpCount <= 0) {
    jumpCount = jumpDelay;
    if (isOnline) {
      MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
      if (const Ref<MainVornPlayer> rider = players ? players->GetMainVornPlayer() : nullptr) {
        rider->SetAnimationTriggerRPC(kBoardJumpTrigger.value);
      }
    }
    if (anim) anim->SetTrigger(kJumpTrigger);
    // The launch speed that would reach jumpheight under Physics::kGravity: a height of 5 with a
    // gravity of -10 would give 10. The real height also depends on gravity, downSpeed and
    // upSpeed, which shape the movement below.
    velocity.y = std::sqrt(jumpheight * -2 * Physics::kGravity.y);
    if (SoundManager* sound = SoundManager::InstIfAny()) sound->playEffectclip(kCueJump);
  }
  velocity.y += gravity * seconds * downSpeed;
  VehicleController->Move(velocity * seconds * upSpeed);
}

void FlightVehicle::OnCreate() {
  VornVehicle::OnCreate();
  gravity *= kFlightGravityShare;
}

void FlightVehicle::LiftingMobile() {
  // The limit is a world height, not a distance above the ground, and is tested before the move,
  // so the last step may end slightly above it.
  if (!VehicleController || !OnFlight || !RideState || object.Position().y >= MaxFlight) return;
  // With gravity at -3 after the cut in OnCreate, this lifts at 4 * upspeed units a second, while
  // Drive's fall takes back 3 in the air.
  VehicleController->Move({0, (1 - gravity) * Time::Delta() * upspeed, 0});
}

}  // namespace vorn
