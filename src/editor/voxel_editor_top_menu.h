#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/records/voxel_object.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"
#include "platform/storage/bytes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"

namespace vorn {

class LinkObjectEditView;
class VoxelEditor;

/// One row of the load or the save list: a stored object's name and thumbnail.
class VoxelDataSlot : public Component {
 public:
  Ref<Label> titleLabel;
  Ref<Button> clickButton;
  Ref<Button> deleteButton;
  Ref<Picture> image;
  Ref<Button> shareButton;
  Ref<Button> webButton;
  /// The object that the row stands for, for sharing and the web view.
  std::string objectId;
  std::string objectName;

  void SetTitleLabel(const std::string& title);
  /// In place of whatever was bound at run time; what the scene bound stays.
  void SetClickEvent(std::function<void()> clickEvent);
  void SetThumbnailImage(SpritePtr sprite);
  void ShowDeleteButton();
  /// Runs the action, then drops the thumbnail, which this row and its twin no longer show.
  void SetDeleteEvent(std::function<void()> deleteEvent);
  void SetClickShareEvent();
  void SetClickOpenWebsite();
  void Share(const std::vector<std::string>& VoxelID);
  void ViewinWebsite(const std::vector<std::string>& VoxelID);
  /// The web viewer's address of the object.
  static std::string WebViewerUrl(const std::string& id);

 private:
  /// Name and id, one a line.
  std::vector<std::string> Pieces() const;
};

/// The editor's top menu: tabs, the document's title, the player's stored objects and the popups.
class VoxelEditorTopMenuViewController : public Component {
 public:
  Template voxelDataSlotTemplate;
  Template voxelDataSaveSlotTemplate;
  Ref<Toggle> loadVoxelToggle;
  Ref<Object> loadSlotRoot;
  Ref<Object> loadSlotScrollView;
  Ref<Toggle> saveVoxelToggle;
  Ref<Object> saveSlotRoot;
  Ref<Object> saveSlotScrollView;
  Ref<Toggle> presetVoxelToggle;
  Ref<Object> presetSlotScrollView;
  Ref<Button> exportButton;
  Ref<Toggle> linkObjectToggle;
  Ref<LinkObjectEditView> linkObjectEditView;
  std::vector<Ref<VoxelDataSlot>> loadSlotList;
  std::vector<Ref<VoxelDataSlot>> saveSlotList;
  Ref<VoxelDataSlot> curretSaveSlot;
  Ref<Object> popUpCreate, popUpDelete, popUpSave, popUpExit;
  Ref<Button> popUpCreateBtn, popUpDeleteBtn, popUpExitBtn;
  Ref<Object> popUpNotice;
  Ref<Label> popUpNoticeText;
  Ref<Label> titleLabel;
  Ref<Label> userNameLabel;
  Ref<VoxelEditor> voxelEditor;
  bool refreshed = false;

  static constexpr const char* kNewTitle = "New Voxel";

  void SetUserNameLabel(const std::string& name);
  void SetTitle(const std::string& title);
  void RefreshVoxelDataSlots(const std::string& userId);
  void InitilizeDataSlots(const std::vector<VornVoxelObjectData>& records);
  void AddVoxelDataSlot(const std::string& voxelId);
  void OnClickVoxelDataLoad(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot);
  void VoxelDataLoad(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot);
  void OnClickVoxelDataSave(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot,
                            Ref<VoxelDataSlot> loadSlot);
  void VoxelDataSave(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot, Ref<VoxelDataSlot> loadSlot);
  void OnClickVoxelDataDelete(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot,
                              Ref<VoxelDataSlot> loadSlot);
  void VoxelDataDelete(const VornVoxelObjectData& record, Ref<VoxelDataSlot> saveSlot, Ref<VoxelDataSlot> loadSlot);
  void OnClickClearButton();
  void Clear();
  void OnClickExitButton();
  void Exit() {}
  void CloseSaveSlotView();
  void ClosePresetSlotView();
  void SetPopUpValue(Object& popUp, Button& popUpButton, std::function<void()> action);
  void SetPopUpNotice(const std::string& msg);
  void ClosePopUpNotice();
  void SetPopUpSave();
  /// The notice of a save that the back end refused.
  void ShowSaveFailed();
  /// After a save-as that the back end took: the title, and the rows of the new object.
  void OnSavedAs(const std::string& name, const std::string& id);

 private:
  void OnStart() override;
  void OnToggle(Toggle& changed, bool on);
  std::pair<Ref<VoxelDataSlot>, Ref<VoxelDataSlot>> MakeRows(const VornVoxelObjectData& record, bool hideSaveRow);
  void ShowThumbnail(const Bytes& png, const Ref<VoxelDataSlot>& a, const Ref<VoxelDataSlot>& b);
  void ShowSaveRow(const Ref<VoxelDataSlot>& row);
};

/// The dialog that stores the document as a new object under a typed name.
class SaveAsViewController : public Component {
 public:
  Ref<Object> standaloneView;
  Ref<Button> okButton, cancelButton;
  Ref<TextField> inputField;
  Ref<VoxelEditor> voxelEditor;
  Ref<VoxelEditorTopMenuViewController> topViewController;

  void OpenSaveAsWindow();

 private:
  void OnStart() override;
  void Ok();
  void Cancel();
};

}  // namespace vorn
