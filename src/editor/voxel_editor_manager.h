#pragma once

#include <vector>

#include "backend/records/user.h"
#include "core/singleton.h"
#include "voxel/link_object.h"

namespace vorn {

class AxisCursor;
class VoxelEditor;
class VoxelEditorTopMenuViewController;

/// The editor scene's manager: the open document's picture panels, the count of open text-entry views, and the top
/// menu's lists once the signed-in player is known.
class VoxelEditorManager : public Manager<VoxelEditorManager> {
 public:
  /// The picture-panel gizmo, hidden while no panel is selected.
  Ref<AxisCursor> axisCursor;
  /// In creation order.
  std::vector<Ref<VornLinkObject>> vornLinkObjects;
  static constexpr size_t kMaxFilePanels = 5;

  /// How many views that take typing are open; the editor's camera keys wait while any is.
  static int onEdit();

  Ref<VoxelEditorTopMenuViewController> voxelMenuController();
  Ref<VoxelEditor> voxelEditor();

  /// A selected panel for a picture file, unless there are five already.
  Ref<VornLinkObject> MakeLinkObject(bool& success);
  /// A panel for the document reader, with no limit and no selection.
  Ref<VornLinkObject> CreateLinkOjbect();
  /// Destroys every panel at the end of the frame.
  void ClearLinkOjbect();

  void ServerManager_onUserInfoLoaded(const UserModel::UserInfo& userInfo);

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<VoxelEditorTopMenuViewController> VoxelMenuController;
  Ref<VoxelEditor> VoxelEditor_;
};

}  // namespace vorn
