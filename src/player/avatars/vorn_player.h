#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/physics/character_controller.h"
#include "platform/rooms/view.h"
#include "platform/scene/templates.h"

namespace vorn {

class BillboardForNameLabel;
class Customizer;

/// What every avatar has, whoever steers it: a name tag, a look, and the calls that its owner sends to all its copies.
class VornPlayer : public Component {
 public:
  /// An avatar's size when no potion is at work.
  static constexpr float kScale = 0.33f;
  static constexpr const char* kNameTag = "NameTag";
  static constexpr const char* kFingerHeart = "DeruziRudu/Pavo/fingerheart";
  /// The remote call that carries a chat line. Its one argument is the line.
  static constexpr const char* kPopUpChatMessage = "PopUpChatMessage";

  /// The speaker's name and the line, for the chat log. Both are the speaker's own text: never read them as markup.
  static inline Signal<const std::string&, const std::string&> onChatLine;

  Ref<Object> nameLabelObject;
  Ref<BillboardForNameLabel> nameLabel;
  Ref<Animator> animator;
  Ref<CharacterController> characterController;
  Ref<Customizer> customizer;
  /// Empty in the scenes that play without a room.
  Ref<RoomView> view;
  /// This frame's walk, in units a second.
  Vec3 moveDirection;
  bool RideState = false;
  std::string userId;
  std::vector<AudioClipPtr> FootStep;
  Ref<Object> gestureObject;

  /// Whether the scene is the city, the only one in which players meet.
  static bool InCity();

  virtual void rideOn() { Mount(); }
  virtual void rideOff() { Dismount(); }
  virtual void rideOnBoard() { Mount(); }
  virtual void rideOffBoard() { Dismount(); }

  /// Takes the signed-in user's id.
  virtual void SetUserId();
  /// Fires the trigger on every copy of this avatar.
  void SetAnimationTriggerRPC(int32_t hash);
  void SetAnimationTrigger(int32_t hash) { animator->SetTrigger(NameHash(hash)); }

  virtual void PopUpChatMessage(const std::string& message, const RoomPlayer& sender);
  /// The chat line over every copy of this avatar, this one at once.
  void SayToAll(const std::string& message);
  void PopUpChatMessageMyWorld(const std::string& message);

  /// There is only object 0, the finger heart.
  void CreateGestureObject(int index);
  /// RemoveGestureObject on every copy of this avatar.
  virtual void RemoveGestureObjectCall();
  virtual void RemoveGestureObjectRPC() { RemoveGestureObject(); }
  /// On our own avatar, also ends a dance tune.
  virtual void RemoveGestureObject();

  /// One of `FootStep`; null when there are none.
  AudioClipPtr GetRandomClip() const;

 protected:
  /// Takes its parts, shows the signed-in user's name on its tag, joins MainPlayerLegacy's list, then ConnectToRoom.
  /// Throws when the scene has no MainPlayerLegacy, or the avatar no name tag.
  void OnCreate() override;
  void OnDestroy() override;
  /// The room's hold on the avatar: the calls to its copies, and its owner's property updates. A subclass that takes
  /// no part in the room replaces it.
  virtual void ConnectToRoom();
  void CallAll(const std::string& name, RoomValues arguments = {});
  static std::string SignedInName();

  /// Off the ground. Nothing sets it yet.
  bool isAir = false;

 private:
  void AnswerCalls();
  void Mount();
  void Dismount();
};

/// Plays a sound at each "FootStep" event of the local avatar's animator.
class AnimationSoundEvent : public Component {
 public:
  Ref<AudioSource> walk;

  void FootStep();

 private:
  void OnCreate() override;
};

}  // namespace vorn
