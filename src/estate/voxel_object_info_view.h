#pragma once

#include "backend/records/estate.h"
#include "platform/scene/templates.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text_field.h"
#include "player/cameras/building_pointer.h"

namespace vorn {

class ThirdPersonCamera;
class VornVoxelObject;

/// The mailbox beside the building under the pointer. A tap on it opens the building's card once.
class MailBox : public BuildingMarker {
 public:
  static constexpr float kScaleSeconds = 0.2f;

  /// False while the shop is open.
  bool allowRayCast = true;

  void StartScaleUpAnimation(Callback<> completion) override;
  void StartScaleDownAnimation(Callback<> completion);

 private:
  void OnCreate() override;
  Routine Scale(Vec3 from, Vec3 to, Callback<> completion);

  RoutineHandle scaling;
};

/// One row of the ownership certificate: its number twice, the date text and the owner.
class VoxelObjectInfoHistory : public Component {
 public:
  std::array<Ref<Label>, 4> historyTexts;

  void SetHistoryInfo(int index, const std::string& name, const std::string& content);
};

/// A building's card: name, address, place, thumbnail, likes and the value they give, the open sale price and the
/// ownership certificate. Answers that arrive after the card has been opened for another building are dropped.
class VoxelObjectInfoView : public Component {
 public:
  static constexpr int kValuePerLike = 100;

  Ref<UiRect> content;
  Ref<Label> titleLabel, voxelObjectPositionLabel, voxelObjectLocationLabel;
  std::vector<Ref<VoxelObjectInfoHistory>> historyList;
  /// The row template, and where rows go.
  Template history;
  Ref<Object> historyParent;
  Ref<Label> historyNow;
  Ref<Button> historyViewMore, historyViewLess;
  Ref<Picture> stampImage;
  std::vector<SpritePtr> stampSprites;
  Ref<Label> ownerIdLabel, descriptionLabel, CurrentVoxelValueLabel;
  Ref<Button> likeButton, disLikeButton;
  Ref<Label> likeCountLabel, VoxelPrice;
  Ref<TextField> SendText;
  Ref<Button> exitButton, Sell, Down, Cancel;
  Ref<ThirdPersonCamera> tCam;
  Ref<Picture> ThumbNail;
  Ref<Label> dateText, descriptionText;
  Ref<VornVoxelObject> Target;

  /// Shows the card for the building and fills it. The card opens for a marker's tap (BuildingMarker::onOpen).
  void Open(VornVoxelObject& building);
  void CheckMyVoxel(VornVoxelObject& building);
  void SetInfoViewData(VornVoxelObject& building);
  void RefreshLikeCount(VornVoxelObject& building);
  void LikeVoxelObject(VornVoxelObject& building, Callback<bool> callback);
  void UnLikeVoxelObject(VornVoxelObject& building, Callback<bool> callback);
  void GetVoxelsDealfromList(VornVoxelObject& building);
  void CheckHistory(VornVoxelObject& building);
  void MakeHistory(const Ownership& entry, int index);
  void ShowHistory(bool showAll);
  void Btn_ShowHistory(bool showAll) { ShowHistory(showAll); }
  void InitLike();
  void SetTarget(VornVoxelObject& building);

 private:
  void OnCreate() override;
  /// Whether an answer asked for at `asked` still belongs on the card.
  bool Current(int asked) const { return asked == opening; }
  void ShowLikes(int count);
  void Buy(Ref<VornVoxelObject> building);

  int opening = 0;
};

/// Lets a script open the card of a standing building by its name, as the building's mailbox would.
class BuildingCardCommands : public Component {
 public:
  Ref<VoxelObjectInfoView> card;

 private:
  void OnCreate() override;
};

}  // namespace vorn
