#pragma once

#include "personal_world/my_world_controller.h"
#include "platform/scene/templates.h"

namespace vorn {

class MyWorldTile;

/// One row of the Select list. It shows once its thumbnail has come; one that brings no picture shows without.
class MyCreation : public Component {
 public:
  Ref<Picture> thumbnailImage;
  Ref<Label> nameText;
  Ref<Button> button;
  Ref<Object> lockedObject;
  Ref<Label> lockedText;

  void SetData(const VornVoxelObjectData& voxelObjectData, Callback<> onClick, bool enable,
               const std::string& disableText);
};

/// Lists the user's buildings by name.
class MyWorldSelectUI : public MyWorldUIState {
 public:
  Template creationTemplate;
  Ref<Object> content;
  bool isEventChained = false;

  MyWorldState type() const override { return MyWorldState::Select; }
  void Enter() override;
  void Exit() override;
  void Init() override;
  void SelectVoxelObject(const VornVoxelObjectData& data);

 private:
  // A hidden object starts nothing: the rows are made when the panel is first shown.
  void OnStart() override { Init(); }
  bool rowsMade = false;
};

/// The chosen building on its slot: turn it, build it, or take it away.
class MyWorldCreationUI : public MyWorldUIState {
 public:
  Ref<Picture> thumbnailImage;
  Ref<Label> nameText;
  Ref<Button> rotateButtonP, rotateButtonN, destroyButton, buildButton;
  Ref<MyWorldTile> tile;

  MyWorldState type() const override { return MyWorldState::Creation; }
  void Enter() override;
  void Exit() override;
  using MyWorldUIState::SetData;
  void SetData();
  /// By -90 degrees.
  void Bt_RotateP();
  void Bt_RotateN();
  void Bt_Build();
  void Bt_Destroy();

 private:
  void OnCreate() override;
  void ShowThumbnail(const VornVoxelObjectData& data);
};

}  // namespace vorn
