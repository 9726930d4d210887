/*
 * Sets up and animates the avatars of the other players in the room. The spawner decides by the
 * room view's ownership which kind of player component an object gets; OtherVornPlayer then takes
 * its name and look from the view's owner. Enabling and disabling the avatar adds and removes its
 * minimap icon.
 */
#include "player/avatars/other_vorn_player.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "player/avatars/custom_property_key.h"
#include "player/cameras/camera_state_controller.h"
#include "player/control/main_vorn_player.h"
#include "player/look/customizer.h"
#include "ui/minimap/minimap.h"

namespace vorn {
namespace {

// Null when there is no camera controller, so callers must test it.
Ref<NewMinimapController> Minimap() {
  const Ref cameras = CameraStateController::InstIfAny();
  return cameras ? cameras->newMinimap : nullptr;
}

}  // namespace

void OtherVornPlayer::OnCreate() {
  // The base fills in view and customizer, which the lines below use.
  VornPlayer::OnCreate();
  object.tag = kTag;
  const RoomPlayer* owner = view->Owner();
  // A look that is missing or refused must not leave the avatar invisible, nor a name leave it with ours.
  if (!customizer->OneBody) customizer->SetMeshCostume(0);
  if (!owner) return;
  // Replaces the signed-in user's name that the base put on the tag. Sent on its own, so a refused
  // property in the next call cannot stop it.
  CustomPropertyKey::Apply({{CustomPropertyKey::userName, owner->nickname}}, *this);
  CustomPropertyKey::Apply(owner->properties, *this);
}

void OtherVornPlayer::OnEnable() {
  if (const Ref minimap = Minimap()) minimap->AddUserIcon(object);
}

void OtherVornPlayer::OnDisable() {
  if (const Ref minimap = Minimap()) minimap->RemoveUserIcon(object);
}

void OtherVornPlayer::rideOn() {
  VornPlayer::rideOn();
  animator->SetBool("Sitdown", true);
}

void OtherVornPlayer::rideOff() {
  VornPlayer::rideOff();
  animator->SetBool("Sitdown", false);
}

void OtherVornPlayer::rideOnBoard() {
  VornPlayer::rideOnBoard();
  animator->SetBool("Boarding", true);
}

void OtherVornPlayer::rideOffBoard() {
  VornPlayer::rideOffBoard();
  animator->SetBool("Boarding", false);
}

void OtherVornPlayer::RideBus(bool isOn) {
  isOn ? customizer->OffRender() : customizer->OnRender();
  nameLabelObject->SetActive(!isOn);
  onRideBus(object.name, isOn);
}

void VornPlayerSpawner::OnStart() {
  if (object.Get<RoomView>()->IsMine()) {
    object.Add<MainVornPlayer>();
    return;
  }
  object.Add<OtherVornPlayer>();
  if (MinimapIconOthers) MinimapIconOthers->OwnMaterial().color = MinimapIconColorOthers;
}

}  // namespace vorn
