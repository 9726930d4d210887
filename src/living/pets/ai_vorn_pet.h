#pragma once

#include <array>
#include <functional>
#include <memory>

#include "backend/records/pet.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace vorn {

class AIChatSimulator;
class AIVornPetFood;
class Animator;
class Collider;
class NavMeshAgent;
class NavMeshSurface;
class RoomView;

/// The personal pet: a dog or a cat that walks the walkable surface, follows the local player or wanders, obeys the
/// chat's commands, eats treats from its bowl, greets the player, looks at the player when spoken to, and shows its
/// affection. In the city only the owner's copy behaves; the room's other copies follow its room view.
class AIVornPet : public Component {
 public:
  enum class MoveType : int32_t { Idle, Free, Follow };
  enum class MoveState : int32_t { None, Idle, Chase, Jump, Say, Wait, Sit, Rest, Eat, Play, Stop, Stand };
  enum class AnimationType : int32_t { Idle, Walk, Run, Jump, Eat, Sit, Rest, Play };
  enum class FaceAnimationType : int32_t { Normal, Happy, Sad, Angry };

  static constexpr NameHash kAnimation{"animation"};
  static constexpr NameHash kTrigger{"trigger"};
  static constexpr NameHash kTriggerAnimation{"triggerAnimation"};
  static constexpr NameHash kFaceAnimation{"FaceAnimation"};
  static constexpr NameHash kHealth{"health"};
  /// The name of the eating clip's event at each bite.
  static constexpr const char* kBiteEvent = "Food";

  Ref<RoomView> pv;
  vorn::PetType petType = vorn::PetType::None;
  MoveType MOVE = MoveType::Free;
  MoveState STATE = MoveState::Chase;
  AnimationType ANIMATION = AnimationType::Idle;
  MoveType prevMoveType = MoveType::Free;
  Ref<Object> target;
  Vec2 radiusRange{2, 3};
  float freeInterval = 4;
  float followInterval = 0.5f;
  AudioClipPtr clip;
  /// The head, turned towards the player.
  Ref<Object> neck;
  bool lookTarget = false;
  float lookTimer = 0;
  Ref<AIVornPetFood> food;
  /// Shown for a status of 60 to 79, and of 80 and more.
  std::array<Ref<Object>, 2> EFX;
  int foodCount = 0;
  bool moveLock = true;
  int animationIntervalFrame = 1;
  float speed = 0;
  float distance = 0;
  int status = 100;
  float respawnValue = 20;
  float runDistance = 2.5f;
  Ref<Animator> anim;
  Ref<NavMeshAgent> agent;
  /// The one pending timed action.
  std::function<void()> action;
  float interval = 0;
  float timer = 0;
  int failCount = 0;
  bool isFirstSay = true;
  /// The trigger volume whose touch by the local player is a greeting.
  Ref<Collider> greeting;

  AIVornPet();
  ~AIVornPet() override;

  vorn::PetType PetType() const { return petType; }
  /// The local player, when the target is none or gone.
  Ref<Object> Target();
  AIChatSimulator* Simulator() const { return simulator.get(); }
  void Init();
  void SetMoveType(MoveType type);
  void SetState(MoveState state) { STATE = state; }
  void SetStopDistance(float stop);
  /// The target is always the local player.
  void SetTarget(Object&) {}
  void Move();
  void MoveForce() { Move(); }
  void ReSpawn();
  void SetAnimation(AnimationType type);
  void SetAnimation(AnimationType type, float seconds, std::function<void()> then);
  void SetAnimationTrigger(AnimationType type);
  void SetFaceAnimation(FaceAnimationType type, float seconds, std::function<void()> then);
  void SetFace(FaceAnimationType type);
  /// Replaces the pending timed action, which then runs after `seconds`.
  void SetAction(std::function<void()> then, float seconds);
  void ExcuteAction();
  /// One bite from the bowl; the eating clip calls it.
  void Food();
  void UpdateStatus(int newStatus);
  void CommandSay();
  void LookTime(float seconds);
  void PlayAudio();
  /// Whether this copy behaves: the owner's in the city, any elsewhere.
  bool IsOwnCopy() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void FollowMove();
  void WanderMove();
  void AnimationStep();
  void BackToWandering();
  void EndOfGreeting();
  void Meet(Collider& other);
  void LookAtTarget(float delta);
  Routine Looking();
  Routine Respawning();

  std::unique_ptr<AIChatSimulator> simulator;
  RoutineHandle pending, looking;
  bool listening = false;
};

/// Keeps the city's walkable surface, a box of limited size, centred on the personal pet: it rebuilds the surface
/// whenever the pet comes within `threshold` of its border, across or along.
class NavMeshBaker : public Component {
 public:
  Ref<NavMeshSurface> surfaces;
  float threshold = 2;
  Ref<Object> target;
  Vec3 dis{0};

  void SetTarget(Object& followed);
  /// Moves under the personal pet and rebuilds there at once.
  void Bake();

 protected:
  void OnFrame() override;
};

}  // namespace vorn
