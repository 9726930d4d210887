/*
 * Keeps the editor scene's picture panels and fills the top menu once the player is known. The
 * user's data may come before or after this manager starts, so the handler is reached in two ways:
 * through the signal connected in OnCreate, and from OnStart when the login is already done.
 * CreateLinkOjbect makes a panel and lists it; MakeLinkObject adds the limit and the selection on
 * top, and ClearLinkOjbect empties the list again.
 */
#include "editor/voxel_editor_manager.h"

#include "backend/server_manager.h"
#include "editor/axis_cursor.h"
#include "editor/link_object_edit_view.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/scene/templates.h"
#include "ui/widgets/inputs.h"

namespace vorn {

int VoxelEditorManager::onEdit() { return DisableOnEditView::OnEdit; }

void VoxelEditorManager::OnCreate() {
  ServerManager::Inst()->onUserInfoLoaded.Connect(*this, &VoxelEditorManager::ServerManager_onUserInfoLoaded);
  if (const Ref<Object> gizmo = Instantiate(AxisCursor::kTemplate)) {
    axisCursor = gizmo->Get<AxisCursor>();
    gizmo->SetActive(false);
  }
}

void VoxelEditorManager::OnStart() {
  const Ref<ServerManager> server = ServerManager::Inst();
  if (server && server->isLogined) ServerManager_onUserInfoLoaded(server->loginedUserInfo);
}

void VoxelEditorManager::ServerManager_onUserInfoLoaded(const UserModel::UserInfo& userInfo) {
  const Ref<VoxelEditorTopMenuViewController> menu = voxelMenuController();
  if (!menu) return;
  menu->SetUserNameLabel(userInfo.username);
  menu->RefreshVoxelDataSlots(userInfo.id);
}

Ref<VoxelEditorTopMenuViewController> VoxelEditorManager::voxelMenuController() {
  // While the reference is empty the scene is searched at each call, so a menu that turns up later
  // is still found.
  if (!VoxelMenuController) VoxelMenuController = Object::FindOfType<VoxelEditorTopMenuViewController>();
  return VoxelMenuController;
}

Ref<VoxelEditor> VoxelEditorManager::voxelEditor() {
  if (!VoxelEditor_) VoxelEditor_ = Object::FindOfType<VoxelEditor>();
  return VoxelEditor_;
}

Ref<VornLinkObject> VoxelEditorManager::MakeLinkObject(bool& success) {
  success = false;
  // Panels made for the document reader count too: after a document with five of them, the next
  // picture is refused.
  if (vornLinkObjects.size() >= kMaxFilePanels) {
    if (const Ref<VoxelEditorTopMenuViewController> menu = voxelMenuController()) {
      menu->SetPopUpNotice(LinkObjectEditView::kTooMany);
    }
    return {};
  }
  const Ref<VornLinkObject> panel = CreateLinkOjbect();
  if (!panel) return {};
  panel->Select();
  success = true;
  return panel;
}

Ref<VornLinkObject> VoxelEditorManager::CreateLinkOjbect() {
  const Ref<Object> made = Instantiate(VornLinkObject::kTemplate);
  if (!made) return {};
  const Ref<VornLinkObject> panel = made->Get<VornLinkObject>();
  if (panel) vornLinkObjects.push_back(panel);
  return panel;
}

void VoxelEditorManager::ClearLinkOjbect() {
  for (const auto& panel : vornLinkObjects) {
    if (panel) panel->object.Destroy();
  }
  // The panels live on until the frame ends, but the list is emptied now, so panels created next
  // count from zero.
  vornLinkObjects.clear();
  if (axisCursor) axisCursor->object.SetActive(false);
}

}  // namespace vorn
