#pragma once

#include <string>

#include "backend/records/my_world.h"
#include "platform/scene/routine.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// The card of one personal world: thumbnail, owner, title, likes and visits, and the controls to enter, share and
/// like it. Titles and names are players' text and are never read as rich text.
class MyWorldWindow : public Component {
 public:
  Ref<Picture> thumbnail, profile;
  Ref<Label> userName, title, likeCount, visitCount;
  Ref<Picture> shareImage, likeButton;
  /// Shown on the like control while the player likes the world, and otherwise.
  SpritePtr like, unlike;
  /// Shown for a moment once the share address is copied; may be empty.
  Ref<Object> copiedToast;
  std::string worldID;
  /// A like request waits for its reply.
  bool isDownloading = false;
  bool isLiked = false;
  int32_t likeCountValue = 0;

  virtual void SetData(const MyWorldData& record);
  /// Opens the world: hides the title's lasting interface and loads the personal world.
  void Enter();
  /// Hands the share address to the system. A desktop has no share sheet: the clipboard stands in for it, and the
  /// toast says so.
  void Share();
  /// Toggles the like; the back end toggles too. A failed request puts the state and count back.
  void Like();

 protected:
  void ShowLike();

 private:
  /// Decodes a thumbnail that has come. The cards take turns, one picture a frame, so that a page of them arriving
  /// together does not hold up a frame.
  void OnFrame() override;
  void ShowThumbnail(SpritePtr sprite);
  Routine HideToast();
  RoutineHandle toastHiding;
  std::optional<Bytes> pendingThumbnail;
  static inline int64_t lastDecodedFrame = -1;
};

/// The card of the player's own world, with its public/private switch.
class MyWorldMyWindow : public MyWorldWindow {
 public:
  /// The switch's knob and track, and its caption.
  Ref<Picture> circle, circleBackground;
  Ref<Label> publicText;
  /// The record shown; absent until one is.
  std::optional<MyWorldData> data;

  void SetData(const MyWorldData& record) override;
  void UpdateStatus(const std::string& status);
  void UpdateLaugnage(int language);
  /// Flips the world between public and private; a failed post puts the status and the switch back.
  void ChangeStatus();

 private:
  void OnCreate() override;
};

/// The address that shares a world: the share base address followed by its id.
std::string WorldShareUrl(const std::string& worldId);

}  // namespace vorn
