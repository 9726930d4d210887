/*
 * Carries a prop with its holder, throws it and reports what it strikes. OnFrame measures the
 * distance, then either pins the prop to the holder or frees it and turns gravity back on.
 * `tempParents` also mutes strikes, so it has to be cleared for a throw to register hits.
 */
#include "player/control/throw_object.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "player/cameras/camera_state_controller.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

void ShowHit(Vec3 point) {
  constexpr int kHitEffect = 3;
  if (const Ref hud = UIManager::InstIfAny()) hud->PlayParticle(kHitEffect, point);
}

}  // namespace

void throwObject::OnCreate() { object.GetOrAdd<Contacts>().onCollisionEnter.Connect(*this, &throwObject::Strike); }

void throwObject::Grap() {
  // Uses the distance from the last OnFrame that had a holder, or zero if there has been none.
  if (distance > max_distance) return;
  isHolding = true;
  rb->useGravity = false;
}

void throwObject::OnFrame() {
  if (tempParents) distance = glm::distance(pickup->Position(), tempParents->Position());
  if (distance >= max_distance) isHolding = false;
  if (isHolding) {
    // Stopped every frame so that gathered motion does not pull it from the holder; a throw
    // therefore starts from rest.
    rb->velocity = rb->angularVelocity = {};
    pickup->SetParent(tempParents);
    if (throwing) throwThis();
    return;
  }
  objectPos = pickup->Position();
  if (pickup->Parent()) pickup->SetParent(nullptr);
  rb->useGravity = true;
}

void throwObject::throwThis() {
  const Ref camera = CameraStateController::Inst()->main->GetCamera();
  object.LookAt(camera->ScreenToWorldPoint({Input::MousePosition(), camera->nearClip}));
  // The prop has just been turned to face the pointer's spot on the near plane, so its backward
  // direction leads away from the camera.
  rb->AddForce(-object.Forward() * throwforce);
  tempParents = nullptr;
  isHolding = false;
}

void throwObject::CheckHitting(Object& player, Vec3 point) {
  const Ref animator = player.GetInChildren<Animator>();
  if (!animator) return;
  ShowHit(point);
  animator->SetTrigger("Hit");
}

void throwObject::Strike(const Contact& contact) {
  if (!contact.collider || contact.collider->object.tag == "VornStructure" || tempParents) return;
  ShowHit(contact.point);
  if (const Ref animator = contact.collider->object.GetInChildren<Animator>()) animator->SetTrigger("Hit");
}

}  // namespace vorn
