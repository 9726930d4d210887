/*
 * Runs the two panels through which a user puts a building on a slot. The list panel makes rows
 * from the controller's building records, and a click hands the record to the controller and moves
 * on to the creation panel. That panel reads the slot and the chosen record back from the
 * controller, then shows either the building already there or a preview. Building and destroying
 * have to keep the controller's list of placed buildings, the back end's slot and the scene in
 * step.
 */
#include "personal_world/my_world_panels.h"

#include "backend/server_manager.h"
#include "estate/own_buildings.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_theme.h"
#include "platform/device/device.h"
#include "platform/storage/collator.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

constexpr float kQuarterTurn = 90;

/// Thumbnail replies are applied whenever they come; one without bytes leaves the picture empty.
void DownloadThumbnail(Component& owner, const VornVoxelObjectData& data, Ref<Picture> picture) {
  ServerManager::Inst()->DownloadVoxelObjectThumbnail(data.ThumbnailUrl(),
                                                      {owner, [picture](const std::optional<Bytes>& bytes) {
                                                         if (picture) picture->sprite = ThumbnailPicture(bytes);
                                                       }});
}

}  // namespace

void MyCreation::SetData(const VornVoxelObjectData& voxelObjectData, Callback<> onClick, bool enable,
                         const std::string& disableText) {
  // Everything the row needs is copied into the reply, because the caller's record and text may be
  // gone by the time it comes.
  ServerManager::Inst()->DownloadVoxelObjectThumbnail(
      voxelObjectData.ThumbnailUrl(),
      {*this, [this, voxelObjectData, onClick, enable, disableText](const std::optional<Bytes>& bytes) {
         if (thumbnailImage) thumbnailImage->sprite = ThumbnailPicture(bytes);
         // A name is shown as it was written, never as markup.
         if (nameText) nameText->text = voxelObjectData.name;
         if (button) {
           // Drops the earlier click handler first; otherwise a second SetData would make one
           // click run both.
           button->onClick.Disconnect(*this);
           if (onClick) button->onClick.Connect(*this, [onClick] { onClick(); });
           button->interactable = enable;
         }
         if (!enable && lockedObject) lockedObject->SetActive(true);
         if (!enable && lockedText) lockedText->text = disableText;
         object.SetActive(true);
       }});
}

void MyWorldSelectUI::Enter() { object.SetActive(true); }

void MyWorldSelectUI::Exit() { object.SetActive(false); }

void MyWorldSelectUI::Init() {
  // Both OnStart and the controller's OnMyVoxelLoaded lead here, so the flag keeps a second call
  // from doubling the rows.
  if (rowsMade) return;
  MyWorldController& hub = *controller;
  if (!hub.myVoxelObjectArr) {
    // The exchange connects once, however many times Init runs before the list has come.
    if (!std::exchange(isEventChained, true)) hub.OnMyVoxelLoaded.Connect(*this, &MyWorldSelectUI::Init);
    return;
  }
  rowsMade = true;
  // This sorts the controller's own list rather than a copy, so its other readers get the new
  // order too.
  SortByName(*hub.myVoxelObjectArr, Collator::For(Device::SystemLanguage()));
  for (const VornVoxelObjectData& record : *hub.myVoxelObjectArr) {
    const Ref row = Instantiate(creationTemplate, {.parent = content.Get()});
    if (!row) continue;
    row->SetActive(false);
    if (const Ref creation = row->Get<MyCreation>()) {
      creation->SetData(record, {*this, [this, record] { SelectVoxelObject(record); }}, true, {});
    }
  }
}

void MyWorldSelectUI::SelectVoxelObject(const VornVoxelObjectData& data) {
  // The choice is stored before the state changes, since MyWorldCreationUI::SetData reads it back
  // from the controller.
  controller->SetVoxelObjectData(data);
  controller->ChangeState(MyWorldState::Creation);
}

void MyWorldCreationUI::OnCreate() {
  if (rotateButtonP) rotateButtonP->onClick.Connect(*this, &MyWorldCreationUI::Bt_RotateP);
  if (rotateButtonN) rotateButtonN->onClick.Connect(*this, &MyWorldCreationUI::Bt_RotateN);
  if (destroyButton) destroyButton->onClick.Connect(*this, &MyWorldCreationUI::Bt_Destroy);
  if (buildButton) buildButton->onClick.Connect(*this, &MyWorldCreationUI::Bt_Build);
}

void MyWorldCreationUI::Enter() {
  object.SetActive(true);
  SetData();
}

void MyWorldCreationUI::Exit() { object.SetActive(false); }

void MyWorldCreationUI::SetData() {
  MyWorldController& hub = *controller;
  tile = hub.GetTile();
  if (!tile) return;
  // A building already on the slot takes precedence: it is shown and the choice in the controller
  // is left unused. Only an empty slot gets a preview.
  if (const Ref standing = tile->voxelObject()) {
    nameText->text = standing->object.name;
    // Clears the last picture, which would otherwise stand beside the new name until the thumbnail
    // arrives.
    thumbnailImage->sprite = nullptr;
    ShowThumbnail(*standing->voxelObjectData);
    return;
  }
  const std::optional<VornVoxelObjectData>& chosen = hub.GetVoxelObjectData();
  if (chosen) {
    nameText->text = chosen->name;
    ShowThumbnail(*chosen);
  }
  hub.CreateSampleVornVoxelObject(chosen);
}

void MyWorldCreationUI::ShowThumbnail(const VornVoxelObjectData& data) {
  DownloadThumbnail(*this, data, thumbnailImage);
}

void MyWorldCreationUI::Bt_RotateP() {
  // Turns only the object in the scene. The back end learns of the rotation when Bt_Build posts
  // it.
  if (tile && tile->voxelObject()) tile->voxelObject()->object.Rotate({0, -kQuarterTurn, 0});
}

void MyWorldCreationUI::Bt_RotateN() {
  if (tile && tile->voxelObject()) tile->voxelObject()->object.Rotate({0, kQuarterTurn, 0});
}

void MyWorldCreationUI::Bt_Build() {
  if (!tile || !tile->voxelObject()) return;
  MyWorldController& hub = *controller;
  VornVoxelObject& building = *tile->voxelObject();
  std::vector<PublishedVoxelObject>& placed = hub.GetCurrentVoxelList();
  const int slotIndex = tile->index();
  // Keeps one entry for a slot: building again on slot 4 after a turn finds index 4 in the list
  // and adds nothing.
  if (std::ranges::none_of(placed, [&](const PublishedVoxelObject& entry) { return entry.index == slotIndex; })) {
    placed.push_back({slotIndex, building});
  }
  // Only the rotation is taken from the scene; the position is posted as zero and the scale as
  // one.
  const Quat turn = building.object.Rotation();
  const MyWorldVoxelObject body{building.voxelObjectData->_id, XYZ(0, 0, 0), XYZW(turn.x, turn.y, turn.z, turn.w),
                                XYZ(1, 1, 1)};
  const Ref manager = MyWorldManager::Inst();
  // Looks through the slots of the world type on show, because indoor and outdoor slots share the
  // same position numbers. The first match is posted and the search ends.
  for (MyWorldVoxel* slot : manager->myWorldData->GetVoxelList(manager->MyWorldType)) {
    if (slot->positionIndex != slotIndex) continue;
    ServerManager::Inst()->UpdateVoxelData(slot->_id, body, {*this, [](bool) {}});
    break;
  }
  hub.PublishCurrentVoxelObject();
  hub.Exit();
}

void MyWorldCreationUI::Bt_Destroy() {
  MyWorldController& hub = *controller;
  if (tile && tile->voxelObject()) {
    const int slotIndex = tile->index();
    // The entry refers to the building, so it leaves the list before the building is destroyed.
    std::erase_if(hub.GetCurrentVoxelList(),
                  [&](const PublishedVoxelObject& entry) { return entry.index == slotIndex; });
    const Ref manager = MyWorldManager::Inst();
    for (MyWorldVoxel* slot : manager->myWorldData->GetVoxelList(manager->MyWorldType)) {
      if (slot->positionIndex != slotIndex) continue;
      if (!slot->_id.empty()) ServerManager::Inst()->DeleteVoxelData(slot->_id, {*this, [](bool) {}});
      break;
    }
    // Gone at once, so that the thumbnail below no longer shows it.
    Ref<VornVoxelObject> building = std::exchange(tile->voxelObject(), nullptr);
    // The controller may hold this same building as its current one, and must let go of it before
    // the object is destroyed.
    if (building == hub.currentVoxelObject) hub.currentVoxelObject = nullptr;
    building->object.DestroyNow();
    hub.PublishCurrentVoxelObject();
  } else {
    // A preview whose mesh is still on its way would land here later and stand in for the next choice.
    hub.DropPreview();
  }
  hub.ChangeState(MyWorldState::Select);
}

}  // namespace vorn
