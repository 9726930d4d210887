#pragma once

#include <deque>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace vorn {

class Animator;
class NavMeshAgent;
class Pet;

/// A state of the thing it drives.
template <class T>
class IFSM {
 public:
  virtual ~IFSM() = default;
  virtual void EnterState(T& driven) = 0;
  virtual void Update(T& driven) = 0;
  virtual void Exit(T& driven) = 0;
};

/// Picks a point of the walkable surface and waits before walking there.
class PetIdle : public IFSM<Pet> {
 public:
  /// Random points tried before the pet gives up and keeps its point.
  static constexpr int kMaxTries = 30;
  static constexpr float kSearchRadius = 250;
  static constexpr int kFieldSide = 144;

  void EnterState(Pet& pet) override;
  void Update(Pet& pet) override;
  void Exit(Pet& pet) override;
};

/// Walks to the point, and idles again once near it.
class PetFollowing : public IFSM<Pet> {
 public:
  static constexpr float kNear = 1.5f;

  void EnterState(Pet& pet) override;
  void Update(Pet& pet) override;
  void Exit(Pet&) override {}
};

struct PetState {
  static inline PetIdle idle;
  static inline PetFollowing following;
};

/// A small animal that roams a walkable surface by itself, idling and walking by turns.
class Pet : public Component {
 public:
  Ref<NavMeshAgent> na;
  /// Followed, when set, instead of a random point.
  Ref<Object> targetObj;
  Vec3 target{0};
  float waitTimer = 0;
  float t = 0;
  std::deque<IFSM<Pet>*> stateQueue;
  IFSM<Pet>* curState = nullptr;
  Ref<Animator> anim;

  void PushState(IFSM<Pet>& state) { stateQueue.push_back(&state); }
  NavMeshAgent* GetNavAgent() const { return na; }
  /// The agent's destination becomes `target`.
  void SetNavPath();
  IFSM<Pet>* GetCurrentState() const { return curState; }

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vorn
