/*
 * Runs the placement of buildings on the plots of the personal world. A tap on a tile reaches
 * Enter, which opens the window and lets CheckTile pick a panel; CreateSampleVornVoxelObject then
 * puts a preview of a given record on the tile. The preview in currentVoxelObject belongs to the
 * window until PublishCurrentVoxelObject lets go of it, and closing the window or tapping another
 * tile destroys it. These steps share tile and currentVoxelObject, so the order in which they
 * change them matters.
 */
#include "personal_world/my_world_controller.h"

#include "backend/server_manager.h"
#include "core/grouped_number.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_theme.h"
#include "platform/device/device.h"
#include "platform/image/image.h"
#include "platform/log/log.h"
#include "platform/render/particles.h"
#include "platform/render/texture.h"
#include "voxel/voxel_object.h"

namespace vorn {

SpritePtr ThumbnailPicture(const std::optional<Bytes>& bytes) {
  if (!bytes || bytes->empty()) return nullptr;
  std::optional<Image> picture = Image::Decode(*bytes);
  return picture ? Sprite::Make(std::move(*picture)) : nullptr;
}

void MyWorldController::OnCreate() {
  DownloadMyVoxelList();
  OnTileClick.Connect(*this, &MyWorldController::Enter);
  // The highlight's first parent is noted before MoveEFX can hang it under a tile; TakeBackEFX
  // returns it there.
  if (EFX) efxHome = EFX->Parent();
  // One line for each building of the type on show: its plot, its name, its turn about y, and whether it stands on
  // its plot.
  AddCommand("Placed", [this] {
    const Ref theme = MyWorldManager::Inst()->myWorldThemeController->GetTheme();
    for (const PublishedVoxelObject& entry : GetCurrentVoxelList()) {
      if (!entry.vornVoxelObject) continue;
      const Object& building = entry.vornVoxelObject->object;
      // The index is checked before it is used, so a slot that the theme lacks gives false. Within
      // 0.01 of its tile a building counts as on the plot.
      const bool onPlot = theme && entry.index >= 0 && entry.index < std::ssize(theme->tileList()) &&
                          glm::distance(theme->tileList()[entry.index]->object.Position(), building.Position()) < 0.01f;
      fmt::print("{}|{}|{:.0f}|{}\n", entry.index, entry.vornVoxelObject->voxelObjectData->name,
                 building.EulerAngles().y, onPlot && building.IsActive());
    }
  });
  // The highlight's colour as six hex digits, and taking the shown panel out of the hub or back in, for scripts.
  AddCommand("EFXColor", [this](const std::string& rgb) {
    ChangeEFXColor(Color::Hex(static_cast<uint32_t>(std::stoul(rgb, nullptr, 16))));
  });
  AddCommand("AddMenu", &MyWorldController::AddMenu);
  AddCommand("RemoveMenu", &MyWorldController::RemoveMenu);
  // A tap on a plot, for scripts.
  AddCommand("Tile", [](int slot) {
    const Ref manager = MyWorldManager::Inst();
    const Ref theme = manager->myWorldThemeController->GetTheme();
    if (!theme || slot < 0 || slot >= std::ssize(theme->tileList())) throw std::out_of_range("There is no such plot");
    theme->tileList()[slot]->OnClick();
  });
}

void MyWorldController::DownloadMyVoxelList(Callback<> callback) {
  const Ref server = ServerManager::Inst();
  server->DownloadVoxelObjectsByUserId(server->loginedUserInfo.id,
                                       {*this, [this, callback](const std::vector<VornVoxelObjectData>& list) {
                                          SetMyVoxelList(list);
                                          callback();
                                        }});
}

// While a list is held, a later one is ignored and OnMyVoxelLoaded does not fire. An unset
// optional means that no list has come yet, while an empty list means that the user has no
// buildings; Enter treats the two differently.
void MyWorldController::SetMyVoxelList(const std::vector<VornVoxelObjectData>& list) {
  if (myVoxelObjectArr) return;
  myVoxelObjectArr = list;
  OnMyVoxelLoaded();
}

// Gives the stored list itself, so changes made through the reference last. Without a manager it
// is the outdoor one.
std::vector<PublishedVoxelObject>& MyWorldController::GetCurrentVoxelList() {
  const Ref manager = MyWorldManager::Inst();
  return GetVoxelList(manager ? manager->MyWorldType : MyWorldType::Outdoor);
}

std::vector<PublishedVoxelObject>& MyWorldController::GetVoxelList(MyWorldType type) {
  return type == MyWorldType::Indoor ? currentPublishedVoxelObjectListIndoor : currentPublishedVoxelObjectListOutdoor;
}

void MyWorldController::PopUpNotice(const std::string& text) {
  POPUP_NOTICE_TEXT->richText = true;
  POPUP_NOTICE_TEXT->text = text;
  POPUP_NOTICE->SetActive(true);
}

void MyWorldController::PopUpSelect(const std::string& msg, Callback<> action) {
  POPUP_SELECT_TEXT->richText = true;
  POPUP_SELECT_TEXT->text = msg;
  // Only the actions added here go: the layout's own closing stays.
  POPUP_SELLCT_BUTTON->onClick.Disconnect(*this);
  POPUP_SELLCT_BUTTON->onClick.Connect(*this, [action] { action(); });
  POPUP_SELECT->SetActive(true);
}

void MyWorldController::PopUpEdit() { POPUP_EDIT->SetActive(true); }

void MyWorldController::PopUpVoxel() { POPUP_VOXEL->SetActive(true); }

void MyWorldController::PopUpMoney() {
  POPUP_MONEY->SetActive(true);
  const CurrentUserData& balances = ServerManager::Inst()->loginedUserData;
  POPUP_MONEY_TEXT->text = GroupedNumber(balances.coin ? balances.coin->vornCoin : 0);
  POPUP_CASH_TEXT->text = GroupedNumber(balances.cash ? balances.cash->vornCash : 0);
}

void MyWorldController::Bt_OpenUrl(const std::string& url) { Device::OpenUrl(url); }

void MyWorldController::Enter(MyWorldTile& tappedTile) {
  const Ref manager = MyWorldManager::Inst();
  if (!manager || !manager->isMine) return;
  // A tap on the same tile keeps the window and its preview. For another tile, Exit runs while
  // tile still names the old one, so DropPreview can empty that slot.
  if (&tappedTile != tile.Get()) Exit();
  // The list has not come yet: a tap can wait for it.
  if (!myVoxelObjectArr) return;
  if (myVoxelObjectArr->empty()) return PopUpVoxel();
  tile = tappedTile;
  MoveEFX(tappedTile.object);
  mordalWindow->SetActive(true);
  CheckTile(tappedTile);
}

// tile and currentUI keep their values here; the panel's own Exit comes with the next ChangeState.
void MyWorldController::Exit() {
  ActiveEFX(false);
  if (mordalWindow) mordalWindow->SetActive(false);
  DropPreview();
}

void MyWorldController::DropPreview() {
  if (!currentVoxelObject) return;
  // The slot is emptied only if it holds this preview; until the mesh has arrived, the preview is
  // not on the slot.
  if (tile && tile->voxelObject() == currentVoxelObject) tile->voxelObject() = nullptr;
  currentVoxelObject->object.SetActive(false);
  currentVoxelObject->object.Destroy();
  currentVoxelObject = nullptr;
}

// Asking for the current state again exits and re-enters its panel. A state missing from States
// leaves currentUI null.
void MyWorldController::ChangeState(MyWorldState state) {
  if (currentUI) currentUI->Exit();
  const auto panel = States.find(state);
  currentUI = panel != States.end() ? panel->second : nullptr;
  if (currentUI) currentUI->Enter();
}

void MyWorldController::CheckTile(MyWorldTile& checked) {
  ChangeState(checked.voxelObject() ? MyWorldState::Creation : MyWorldState::Select);
}

void MyWorldController::ActiveEFX(bool active) {
  if (EFX && EFX->ActiveSelf() != active) EFX->SetActive(active);
}

void MyWorldController::MoveEFX(Object& target) {
  if (!EFX) return;
  EFX->SetActive(true);
  EFX->SetParent(&target, Keep::WorldPose);
  // The world pose kept by the reparenting is overwritten here, so the highlight sits at the
  // target's origin with no scale but the target's own.
  EFX->SetLocalPose({}, {}, Vec3(1));
}

void MyWorldController::TakeBackEFX() {
  if (!EFX) return;
  EFX->SetActive(false);
  EFX->SetParent(efxHome ? efxHome.Get() : &object, Keep::WorldPose);
}

void MyWorldController::ChangeEFXColor(Color color) {
  if (!EFX) return;
  for (ParticleSystem* particles : EFX->GetAllInChildren<ParticleSystem>()) particles->colors = {color, color};
}

// Makes the preview object at once but puts it on the tile only when its mesh has come. The
// callback runs on success alone, after OnSampleVoxelLoaded(true).
void MyWorldController::CreateSampleVornVoxelObject(const std::optional<VornVoxelObjectData>& data,
                                                    Callback<> callback) {
  if (!data) {
    Log::Info("VoxelObjectData is null");
    return OnSampleVoxelLoaded(false);
  }
  // currentVoxelObject is overwritten below, after which the old preview could no longer be found
  // here to destroy it.
  DropPreview();
  // The user may tap another tile during the download, so the reply keeps the tile that was chosen
  // at the start.
  const Ref target = tile;
  const Ref manager = MyWorldManager::Inst();
  const Ref root = manager && manager->myWorldThemeController ? manager->myWorldThemeController->VoxelRoot() : nullptr;
  const Ref copy = Instantiate(VornVoxelObject::kTemplate, {.parent = root.Get()});
  if (!copy) return Log::Error("There is no template {}", VornVoxelObject::kTemplate);
  VornVoxelObject& preview = *copy->Get<VornVoxelObject>();
  preview.SetVoxelObjectData(*data);
  currentVoxelObject = preview;
  const Ref<VornVoxelObject> asked = preview;
  ServerManager::Inst()->DownloadOptimizedVoxelData(data->OptimizedDataUrl(),
                                                    {*this, [this, asked, target, callback](const Bytes& bytes) {
                                                       // The reply counts only if its preview is still the
                                                       // current one. If B is asked for while A loads, A's
                                                       // preview is dropped, so A's reply reports false and
                                                       // leaves B alone.
                                                       if (!asked || asked != currentVoxelObject || !target) {
                                                         Log::Info("sampleVornVoxelObject has been Destroyed");
                                                         return OnSampleVoxelLoaded(false);
                                                       }
                                                       asked->Load(bytes, false);
                                                       asked->object.SetLocalScale(Vec3(1));
                                                       // The preview is not a child of the tile, so it has
                                                       // to be given the tile's world position.
                                                       asked->object.SetPosition(target->object.Position());
                                                       asked->object.SetRotation({});
                                                       target->voxelObject() = asked;
                                                       OnSampleVoxelLoaded(true);
                                                       callback();
                                                     }});
}

void MyWorldController::PublishCurrentVoxelObject() {
  // From here DropPreview no longer finds the building, so it stays on its tile when the window
  // closes.
  currentVoxelObject = nullptr;
  if (const Ref manager = MyWorldManager::Inst(); manager && manager->myWorldThemeController) {
    manager->myWorldThemeController->MakeThumnail();
  }
}

void MyWorldController::AddMenu() {
  if (!currentUI) return;
  if (States.contains(currentUI->type())) return Log::Info("Already Exist");
  States[currentUI->type()] = currentUI;
}

// The panel stays in currentUI, which is why AddMenu can put it back.
void MyWorldController::RemoveMenu() {
  if (currentUI) States.erase(currentUI->type());
}

}  // namespace vorn
