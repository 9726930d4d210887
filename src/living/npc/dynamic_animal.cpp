/*
 * Drives animals that patrol a walkable surface, and gives scene bodies a random look. Each frame
 * either counts down a rest or advances one patrol timer; when that passes the drawn interval, the
 * next destination is picked by movement type and handed to the agent. The agent's velocity then
 * decides which animation value is set, and a standing animal may get a short rest.
 */
#include "living/npc/dynamic_animal.h"

#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "player/look/customizer.h"

namespace vorn {
namespace {

constexpr float kRestWindowStart = 2.9f, kRestWindowEnd = 3;

}  // namespace

void DynamicAnimal::OnStart() {
  if (!agent) agent = object.Get<NavMeshAgent>();
  if (!anim) anim = object.Get<Animator>();
  // The timer starts at the maximum while the call below draws an interval no longer than that, so
  // the first frame after it already reaches Move and follows moveType.
  interval = timer = maxPatrolInterval;
  MoveToRandomPosition();
}

void DynamicAnimal::OnFrame() {
  const float dt = Time::Delta();
  // The patrol timer stands still during a rest, so the leg goes on afterwards from where it
  // paused.
  if (restTimer > 0) {
    restTimer -= dt;
    return;
  }
  timer += dt;
  if (timer >= interval) {
    timer = 0;
    Move();
  }
  const bool moving = agent && glm::length(agent->Velocity()) > 0;
  if (!anim) return;
  if (moving) {
    anim->SetInteger(moveValue, kMoving);
    return;
  }
  anim->SetInteger(moveValue, kIdle);
  if (timer > kRestWindowStart && timer < kRestWindowEnd) {
    // Jumping to the window's end allows one draw per leg; otherwise each idle frame inside the
    // window would draw again.
    timer = kRestWindowEnd;
    // The upper bound is left out, so 0 and 1 out of 0 to 9 give a rest: two chances in ten.
    if (Random().Range(0, 10) <= 1) {
      anim->SetInteger(moveValue, kResting);
      restTimer = kRestSeconds;
    }
  }
}

void DynamicAnimal::Move() {
  switch (moveType) {
    case MoveType::Follow: return MoveToFollowPosition();
    case MoveType::Square: return MoveToSquarePosition();
    default: return MoveToRandomPosition();
  }
}

void DynamicAnimal::Destine(Vec3 point) {
  // An animal with no surface to walk keeps the destination that it had.
  if (agent && agent->IsLive()) agent->SetDestination(point);
}

void DynamicAnimal::MoveToRandomPosition() {
  interval = Random().Range(0.5f * maxPatrolInterval, maxPatrolInterval);
  const Vec3 sampled = object.Position() + Random().InsideUnitSphere() * patrolRadius;
  if (const auto onMesh = NavMeshSurface::SamplePosition(sampled, patrolRadius)) Destine(*onMesh);
}

void DynamicAnimal::MoveToSquarePosition() {
  interval = Random().Range(0.5f * maxPatrolInterval, maxPatrolInterval);
  if (!boxCollider) return;
  const float rx = Random().Range(-0.5f, 0.5f), rz = Random().Range(-0.5f, 0.5f);
  const Vec3 size = boxCollider->Size();
  // The box's own centre offset is left out.
  Destine(Vec3(boxCollider->object.WorldMatrix() * Vec4(rx * size.x, 0, rz * size.z, 1)));
}

void DynamicAnimal::MoveToFollowPosition() {
  interval = Random().Range(0.5f * maxPatrolInterval, maxPatrolInterval);
  if (target) Destine(target->Position());
}

void AICustomizer::OnStart() {
  if (!cstr) return;
  UserAvatarData look;
  // The added 1 lets eWomanB itself be drawn, since Range leaves out its upper bound.
  look.charType = Random().Range(0, static_cast<int>(CharacterTypes::eWomanB) + 1);
  look.customCfg.assign(kPartCount, CustomizerConfiguration{});
  cstr->SetAvatarDesc(look);
}

}  // namespace vorn
