/*
 * Drives a roaming animal with two states that hand over to each other through the pet's queue.
 * Idle picks a reachable target, and following sends the navigation agent there until it is near.
 * Both state objects are shared by all pets, so whatever belongs to one pet must live in Pet.
 */
#include "living/pets/stray_pet.h"

#include "living/pets/vorn_pet.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/time.h"

namespace vorn {

void PetIdle::EnterState(Pet& pet) {
  const auto pick = [] {
    return Vec3(static_cast<float>(Random().Range(0, PetIdle::kFieldSide + 1)), 0,
                static_cast<float>(Random().Range(0, PetIdle::kFieldSide + 1)));
  };
  // Only the first try uses the followed object; if no surface lies near it, the later tries are
  // random points.
  Vec3 wanted = pet.targetObj ? pet.targetObj->Position() : pick();
  // A field without a surface near keeps the point the pet had.
  for (int tries = 0; tries < kMaxTries; ++tries) {
    if (const std::optional<Vec3> point = NavMeshSurface::SamplePosition(wanted, kSearchRadius)) {
      pet.target = *point;
      break;
    }
    wanted = pick();
  }
  pet.waitTimer = 0;
}

void PetIdle::Update(Pet& pet) {
  pet.t += Time::Delta();
  if (pet.t >= pet.waitTimer) pet.PushState(PetState::following);
}

void PetIdle::Exit(Pet& pet) {
  pet.waitTimer = 0;
  pet.t = 0;
}

void PetFollowing::EnterState(Pet& pet) { pet.SetNavPath(); }

void PetFollowing::Update(Pet& pet) {
  NavMeshAgent* agent = pet.GetNavAgent();
  if (!agent) return;
  if (agent->IsPathStale()) pet.SetNavPath();
  if (glm::distance(agent->Destination(), pet.object.Position()) < kNear) pet.PushState(PetState::idle);
}

void Pet::SetNavPath() {
  if (na) na->SetDestination(target);
}

void Pet::OnStart() {
  if (!na) Log::Info("False");
  curState = &PetState::idle;
  curState->EnterState(*this);
  anim = object.GetInChildren<Animator>(Hidden::Include);
}

void Pet::OnFrame() {
  // At most one queued change is taken per frame, before Update, so a state pushed during Update
  // is entered on the next frame.
  if (!stateQueue.empty()) {
    if (curState) curState->Exit(*this);
    curState = stateQueue.front();
    stateQueue.pop_front();
    curState->EnterState(*this);
  }
  if (curState) curState->Update(*this);
  if (!na) return;
  object.SetRotation(na->object.Rotation());
  // Full agent speed gives 0.5 and standing still gives 0; the check on speed avoids a division by
  // zero.
  if (anim && na->speed > 0) anim->SetFloat(VornPet::kMoveSpeed, glm::length(na->Velocity()) / na->speed * 0.5f);
}

}  // namespace vorn
