/*
 * Gives an avatar its shared behaviour: name tag, gestures, riding, chat lines and the remote
 * calls that keep its copies alike. OnCreate collects the parts and then connects to the room,
 * where AnswerCalls registers the handlers. Methods that address every copy go through CallAll
 * when there is a view and run locally otherwise. The handlers themselves act on one copy only, so
 * they must not call back to all.
 */
#include "player/avatars/vorn_player.h"

#include "backend/server_manager.h"
#include "core/sound_manager.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "player/avatars/custom_property_key.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

constexpr float kRidingMoveSpeed = 0.1f;
constexpr float kDismountStep = 0.2f;

}  // namespace

bool VornPlayer::InCity() { return Scenes::CurrentName() == "rswScene"; }

std::string VornPlayer::SignedInName() {
  const Ref server = ServerManager::InstIfAny();
  return server ? server->loginedUserInfo.username : "";
}

void VornPlayer::OnCreate() {
  characterController = object.Get<CharacterController>();
  animator = object.Get<Animator>();
  animator->speed = 1;
  customizer = object.Get<Customizer>();
  nameLabelObject = object.FindChild(kNameTag);
  nameLabel = nameLabelObject->Get<BillboardForNameLabel>();
  nameLabel->MakeNameLabel(SignedInName());
  // Over the head, which stands higher or lower with each body and hair. A body that wears nothing yet keeps the tag
  // where its template put it.
  const auto seatNameTag = [this] {
    if (const float crown = customizer->CrownHeight(); crown > 0) nameLabel->StandAbove(crown);
  };
  customizer->onLookChanged.Connect(*this, seatNameTag);
  // Run once by hand, for a look that was already there before the connection.
  seatNameTag();
  MainPlayerLegacy::Inst()->playerList.emplace_back(object);
  animator->onEvent.Connect(*this, [this](const std::string& event) {
    if (event == "CreateGestureObject") CreateGestureObject(0);
  });
  view = object.Get<RoomView>();
  // Needs view, and is virtual, so a subclass can stay out of the room.
  ConnectToRoom();
}

void VornPlayer::ConnectToRoom() {
  if (view) AnswerCalls();
}

void VornPlayer::AnswerCalls() {
  // The names must match those given to CallAll. The virtual methods among the handlers still
  // reach a subclass's override.
  view->Handle("SetAnimationTrigger", *this, &VornPlayer::SetAnimationTrigger);
  view->Handle("RemoveGestureObjectRPC", *this, &VornPlayer::RemoveGestureObjectRPC);
  view->Handle(kPopUpChatMessage, *this, &VornPlayer::PopUpChatMessage);
  view->Handle("rideOn", *this, &VornPlayer::rideOn);
  view->Handle("rideOff", *this, &VornPlayer::rideOff);
  view->Handle("rideOnBoard", *this, &VornPlayer::rideOnBoard);
  view->Handle("rideOffBoard", *this, &VornPlayer::rideOffBoard);
  Rooms::onPropertiesChanged.Connect(*this, [this](const RoomPlayer& target, const RoomProperties& changes) {
    const RoomPlayer* owner = view->Owner();
    // The signal reports changes for other players too, so only those of this avatar's owner are
    // applied.
    if (owner && owner->actor == target.actor) CustomPropertyKey::Apply(changes, *this);
  });
}

void VornPlayer::OnDestroy() {
  // The registry may be gone before the avatar, so it is not required here. Entries whose object
  // has died are removed as well.
  if (const Ref registry = MainPlayerLegacy::InstIfAny()) {
    std::erase_if(registry->playerList, [&](const Ref<Object>& avatar) { return !avatar || avatar == &object; });
  }
}

void VornPlayer::CallAll(const std::string& name, RoomValues arguments) {
  view->Call(name, RoomView::Target::All, std::move(arguments));
}

void VornPlayer::SetAnimationTriggerRPC(int32_t hash) {
  // Without a view there are no other copies to tell, so the trigger is fired here directly.
  view ? CallAll("SetAnimationTrigger", {hash}) : SetAnimationTrigger(hash);
}

void VornPlayer::Mount() {
  characterController->SetEnabled(false);
  RideState = true;
  animator->SetFloat("MoveSpeed", kRidingMoveSpeed);
  // Local removal is enough, because the ride calls are handled on each copy.
  RemoveGestureObject();
}

void VornPlayer::Dismount() {
  // The step to the side is made while the controller is still off.
  object.Move(object.Right() * kDismountStep);
  characterController->SetEnabled(true);
  RideState = false;
}

void VornPlayer::SetUserId() { userId = ServerManager::Inst()->loginedUserInfo.id; }

void VornPlayer::PopUpChatMessage(const std::string& message, const RoomPlayer& sender) {
  if (const Ref bubbles = EmoticonManager::InstIfAny()) bubbles->PopupBubbleText(message, object);
  // Outside a room the sender is the empty RoomPlayer from SayToAll, so the signed-in name stands
  // in. The line is reported even when there is no bubble manager.
  onChatLine(Rooms::InRoom() ? sender.nickname : SignedInName(), message);
}

void VornPlayer::SayToAll(const std::string& message) {
  if (view) return CallAll(kPopUpChatMessage, {message});
  PopUpChatMessage(message, RoomPlayer{});
}

void VornPlayer::PopUpChatMessageMyWorld(const std::string& message) {
  if (const Ref bubbles = EmoticonManager::InstIfAny()) bubbles->PopupBubbleTextMyWorld(message, object);
  onChatLine(SignedInName(), message);
}

void VornPlayer::CreateGestureObject(int index) {
  if (index != 0) return;
  // Keeps at most one gesture object. On our own avatar this also restores the background music.
  RemoveGestureObject();
  gestureObject = Instantiate(kFingerHeart, {.parent = &object});
  // Puts the object at the avatar's origin, unrotated and at local scale 1, whatever pose its
  // template had.
  if (gestureObject) gestureObject->SetLocalPose({}, {}, Vec3(1));
}

void VornPlayer::RemoveGestureObjectCall() {
  // Both the city and a view are needed for the remote call; in other cases only this copy drops
  // its object.
  InCity() && view ? CallAll("RemoveGestureObjectRPC") : RemoveGestureObject();
}

void VornPlayer::RemoveGestureObject() {
  if (gestureObject) gestureObject->DestroyNow();
  // The tune is ours alone: another player's avatar, as it gets on a seat or starts a dance, must not end it.
  if (view && !view->IsMine()) return;
  if (const Ref sound = SoundManager::InstIfAny()) sound->RestoreBGM();
}

AudioClipPtr VornPlayer::GetRandomClip() const {
  return FootStep.empty() ? nullptr : FootStep[Random().Range(0, static_cast<int>(FootStep.size()))];
}

void AnimationSoundEvent::OnCreate() {
  // The animator sends all its events through one signal, so the name has to be checked.
  object.Get<Animator>()->onEvent.Connect(*this, [this](const std::string& event) {
    if (event == "FootStep") FootStep();
  });
}

// The sound switches are loaded at each step, so a change applies from the next one.
void AnimationSoundEvent::FootStep() {
  // Sound has no place in the world, so everybody else's steps would be as loud as ours.
  if (walk && object.tag == LocalAvatar::kTag && SoundSwitches::Load().effects) walk->Play();
}

}  // namespace vorn
