#pragma once

#include <map>
#include <optional>
#include <vector>

#include "backend/records/my_world.h"
#include "backend/records/voxel_object.h"
#include "core/singleton.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"

namespace vorn {

class MyWorldTile;
class VornVoxelObject;

/// A building that stands on a slot during the visit.
struct PublishedVoxelObject {
  int index = 0;  ///< The slot.
  Ref<VornVoxelObject> vornVoxelObject;
};

enum class MyWorldState : int32_t { Select, Creation };

class MyWorldController;

/// A panel of the placement window.
class MyWorldUIState : public Component {
 public:
  Ref<MyWorldController> controller;

  virtual MyWorldState type() const = 0;
  virtual void Init() {}
  virtual void Enter() {}
  virtual void Exit() {}
  virtual void SetData(VornVoxelObject&) {}
};

/// The placement hub of the personal world: the user's buildings, those that stand on slots, the tile event, the small
/// popups, and the placement window with its Select and Creation panels. Only the owner places.
class MyWorldController : public Manager<MyWorldController> {
 public:
  std::map<MyWorldState, Ref<MyWorldUIState>> States;
  Ref<MyWorldUIState> currentUI;
  Ref<Object> mordalWindow;
  Ref<Object> POPUP_MONEY;
  Ref<Label> POPUP_MONEY_TEXT, POPUP_CASH_TEXT;
  Ref<Object> POPUP_NOTICE;
  Ref<Label> POPUP_NOTICE_TEXT;
  Ref<Object> POPUP_VOXEL;
  Ref<Object> POPUP_SELECT;
  Ref<Button> POPUP_SELLCT_BUTTON;
  Ref<Label> POPUP_SELECT_TEXT;
  Ref<Object> POPUP_EDIT;
  /// Marks the chosen slot. It lives outside the themes between windows.
  Ref<Object> EFX;
  std::optional<std::vector<VornVoxelObjectData>> myVoxelObjectArr;
  std::optional<VornVoxelObjectData> curreltVoxelObjectData;
  Ref<VornVoxelObject> currentVoxelObject;
  Ref<MyWorldTile> tile;
  std::vector<PublishedVoxelObject> currentPublishedVoxelObjectListOutdoor, currentPublishedVoxelObjectListIndoor;

  Signal<> OnMyVoxelLoaded;
  Signal<bool> OnSampleVoxelLoaded;
  Signal<MyWorldTile&> OnTileClick;

  void DownloadMyVoxelList(Callback<> callback = {});
  void SetMyVoxelList(const std::vector<VornVoxelObjectData>& list);
  const std::optional<std::vector<VornVoxelObjectData>>& GetMyVoxelList() const { return myVoxelObjectArr; }
  /// Of the type on show now.
  std::vector<PublishedVoxelObject>& GetCurrentVoxelList();
  std::vector<PublishedVoxelObject>& GetVoxelList(MyWorldType type);

  /// The notices render the markup of the personal world's texts.
  void PopUpNotice(const std::string& text);
  /// Replaces the confirm button's earlier action, and keeps the layout's own.
  void PopUpSelect(const std::string& msg, Callback<> action);
  void PopUpEdit();
  void PopUpVoxel();
  void PopUpMoney();
  void Bt_OpenUrl(const std::string& url);

  // The placement window.
  void Enter(MyWorldTile& tappedTile);
  /// Closes it and drops a preview that was not built.
  void Exit();
  void ChangeState(MyWorldState state);
  void CheckTile(MyWorldTile& checked);
  void ActiveEFX(bool active);
  void MoveEFX(Object& target);
  /// Brings the highlight out of a theme before the theme goes.
  void TakeBackEFX();
  void ChangeEFXColor(Color color);
  void CreateSampleVornVoxelObject(const std::optional<VornVoxelObjectData>& data, Callback<> callback = {});
  void PublishCurrentVoxelObject();
  const std::optional<VornVoxelObjectData>& GetVoxelObjectData() const { return curreltVoxelObjectData; }
  void SetVoxelObjectData(const VornVoxelObjectData& data) { curreltVoxelObjectData = data; }
  Ref<VornVoxelObject> GetCurrentVoxelObject() const { return currentVoxelObject; }
  Ref<MyWorldTile> GetTile() const { return tile; }
  void AddMenu();
  void RemoveMenu();
  /// Takes the preview away at once; its slot becomes empty.
  void DropPreview();

 private:
  void OnCreate() override;

  Ref<Object> efxHome;
};

/// The PNG or JPG bytes of a thumbnail as a whole picture, whatever its size; nothing for no or broken bytes.
SpritePtr ThumbnailPicture(const std::optional<Bytes>& bytes);

}  // namespace vorn
