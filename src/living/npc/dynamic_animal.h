#pragma once

#include "platform/animation/animator.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"

namespace vorn {

class Customizer;

/// An animal that patrols the walkable surface: freely round where it stands, inside a box, or after a target. It
/// idles, walks and now and then lies down to rest.
class DynamicAnimal : public Component {
 public:
  enum class MoveType { Free, Square, Follow };
  /// The animator's integer "animation".
  static constexpr int kIdle = 0, kMoving = 2, kResting = 4;
  static constexpr float kRestSeconds = 3.5f;

  MoveType moveType = MoveType::Free;
  Ref<Object> target;
  Ref<BoxCollider> boxCollider;
  float patrolRadius = 5;
  float maxPatrolInterval = 10;
  Ref<NavMeshAgent> agent;
  float timer = 0, restTimer = 0, interval = 0;
  Ref<Animator> anim;
  NameHash moveValue{"animation"};

  void Move();
  void MoveToRandomPosition();
  void MoveToSquarePosition();
  void MoveToFollowPosition();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Destine(Vec3 point);
};

/// Gives a body placed in a scene a random look of the bodies made of parts.
class AICustomizer : public Component {
 public:
  Ref<Customizer> cstr;

 protected:
  void OnStart() override;
};

/// A car that the room shares; it has no behaviour of its own.
class AICar : public Component {};

}  // namespace vorn
