/*
 * Moves a pet after its owner's avatar and lets the owner send it away by a tap. In the city scene
 * the start step finds the room view, notes the owner's name, enters the pet in PetManager's list
 * and begins the quest reports. Each frame then settles falling first and the distance to the
 * owner second, and a pet without an owner transform stops after the first part.
 */
#include "living/pets/vorn_pet.h"

#include "core/game_events.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "living/pets/pet_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/rooms/view.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "player/main_player_legacy.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr int kSoundTap = 13;
constexpr float kStill = 1e-5f;
const Localized kSendBack{.ko = "펫을 돌려보낼까요?", .en = "Do you want to send the pet back?"};

}  // namespace

void VornPet::OnCreate() {
  if (!animator) animator = object.GetInChildren<Animator>(Hidden::Include);
  if (!Controller) Controller = object.As<CharacterController>();
}

void VornPet::OnStart() {
  if (Scenes::CurrentName() != kCityScene) return;
  pv = object.GetInParents<RoomView>();
  if (pv) {
    if (const RoomPlayer* owner = pv->Owner()) OwnerName = owner->nickname;
  }
  if (const Ref manager = PetManager::InstIfAny()) manager->AllUsersPet.emplace_back(this);
  Start(CountForMission());
}

// Sends one quest update a second, 60 in all, and then ends.
Routine VornPet::CountForMission() {
  for (int second = 0; second < static_cast<int>(kQuestSeconds); ++second) {
    GameEvents::OnQuestUpdate("C", 5, "");
    co_await Seconds(1);
  }
}

void VornPet::OnFrame() {
  if (Controller && Controller->IsGrounded()) {
    if (animator) animator->SetBool(kJump, false);
    // Falling speed is dropped on the ground; otherwise the gravity added each frame below would
    // pile up while the pet merely stands.
    velocity = Vec3(0);
  }
  if (!OwnerTransform) return;
  const float dt = Time::Delta();
  const Vec3 toOwner = OwnerTransform->Position() - object.Position();
  const float d = glm::length(toOwner);
  if (d > maxDistance) {
    // The animator stays off until a later frame finds the pet within maxDistance again. The early
    // return skips this frame's movement, which was worked out from the old position.
    if (animator) animator->SetEnabled(false);
    if (const Ref manager = PetManager::InstIfAny()) manager->ReSpwanPet();
    return;
  }
  if (animator && !animator->Enabled()) animator->SetEnabled(true);
  if (d > minDistance) {
    const Vec3 flat{toOwner.x, 0, toOwner.z};
    // An owner straight above or below leaves no horizontal direction, and normalizing a zero
    // vector would give NaN. The pet then keeps its rotation.
    MoveDirection = glm::length(flat) <= kStill ? Vec3(0) : glm::normalize(flat);
    if (MoveDirection != Vec3(0)) object.SetRotation(LookRotation(MoveDirection));
    MoveDirection.y += Physics::kGravity.y * dt;
    if (animator) animator->SetFloat(kMoveSpeed, glm::length(MoveDirection));
    if (Controller) Controller->Move(MoveDirection * dt * speed);
  } else {
    MoveDirection = Vec3(0);
    if (animator) animator->SetFloat(kMoveSpeed, 0);
  }
  velocity.y += Physics::kGravity.y * dt;
  if (Controller) Controller->Move(velocity * dt);
}

bool VornPet::Takes(PointerAction action, const PointerEvent&) const {
  return action == PointerAction::Click || action == PointerAction::Down;
}

void VornPet::OnPointer(PointerAction action, const PointerEvent& event) {
  PointerTarget::OnPointer(action, event);
  if (action != PointerAction::Click) return;
  if (!pv || !pv->IsMine()) return;
  const Ref ui = UIManager::InstIfAny();
  if (!ui) return;
  ui->playEffectclip(kSoundTap);
  const Ref players = MainPlayerLegacy::InstIfAny();
  // A room view of our own is not enough for the question: the followed object must also be the
  // current main avatar. The tap sound has already played by then.
  if (!OwnerTransform || !players || OwnerTransform.Get() != players->GetMainPlayer().Get()) return;
  ui->ShowConfirmAlret(kSendBack.Get(), {*this, [] {
                                           if (const Ref manager = PetManager::InstIfAny()) manager->DestroyPet();
                                         }});
}

}  // namespace vorn
