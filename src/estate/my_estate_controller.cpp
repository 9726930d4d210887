/*
 * Builds a sorted list of buttons for the zone's buildings and a world label for each, and moves
 * the avatar when a button is clicked. MakeButtonMobile only adds to labels, buttons and MyEstate,
 * so RefreshButton must empty all three before calling it again. ShowLabels then works on whatever
 * labels the last build left.
 */
#include "estate/my_estate_controller.h"

#include "estate/own_buildings.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "player/control/my_vorn_player.h"
#include "player/main_player_legacy.h"

namespace vorn {

void MyEstateController::OnCreate() {
  AddCommand("GotoTarget", &MyEstateController::GotoTarget);
  AddCommand("Refresh", &MyEstateController::RefreshButton);
}

void MyEstateController::MakeButtonMobile() {
  const MapLoader& loader = *MapLoader::Inst();
  const VornZoneData* zone = loader.ZoneData();
  if (!zone) return;
  std::vector<VornVoxelObjectData> own = loader.AllVoxelfromCurrentZone();
  SortByName(own, Collator::For(Device::SystemLanguage()));
  for (const VornVoxelObjectData& record : own) {
    const Ref button = Instantiate(buttonTemplate, {.parent = List.Get()});
    if (!button) continue;
    buttons.push_back(button);
    if (const Ref label = button->GetInChildren<Label>()) label->text = record.name;
    const Vec2i section = loader.GetSectionbyVoxeldata(record._id);
    // Record positions are relative to their section's centre, so the centre is added to get a
    // world position.
    const Vec3 at = Vec3(record.position.x, record.position.y, record.position.z) +
                    MapUtility::GetSectionCenterPositionBySectionIndex(section, *zone);
    // try_emplace keeps an existing entry, so a second building of the same name gets its label at
    // the first one's place, while its button still goes to its own.
    const Vec3 labelled = MyEstate.try_emplace(record.name, at).first->second;
    if (const Ref label = Instantiate(labelTemplate, {.position = labelled})) {
      if (const Ref text = label->GetInChildren<Label>(Hidden::Include)) text->text = record.name;
      label->SetActive(true);
      labels.push_back(label);
    }
    if (const Ref control = button->GetInChildren<Button>()) {
      control->onClick.Connect(*this, [at] { SendAvatarTo(at); });
    }
  }
}

void MyEstateController::RefreshButton() {
  for (auto* list : {&labels, &buttons}) {
    for (const Ref<Object>& made : *list) {
      if (made) made->Destroy();
    }
    list->clear();
  }
  // Left in place, an old entry would win over a building's new position in try_emplace.
  MyEstate.clear();
  MakeButtonMobile();
}

void MyEstateController::ShowLabels(bool shown) {
  for (const Ref<Object>& label : labels) {
    if (label) label->SetActive(shown);
  }
}

void MyEstateController::SendAvatarTo(Vec3 position) {
  const Ref legacy = MainPlayerLegacy::Inst();
  const Ref player = legacy ? legacy->GetVornPlayer() : nullptr;
  if (!player || !player->characterController) return;
  // Move takes a displacement, hence the subtraction: from height 2 to a building at height 5 the
  // avatar rises 5 - 2 + 15 = 18.
  player->characterController->Move(position - player->object.Position() + kUp * kJumpHeight);
}

void MyEstateController::GotoTarget() {
  const auto hit = Physics::Raycast({Vec3(0), kUp}, Physics::kFar, Layers::Mask("VornTile"));
  if (!hit) return Log::Info("GotoTarget: nothing above the origin");
  const Vec3 at = hit->collider->object.Position();
  Log::Info("GotoTarget: ({}, {}, {})", at.x, at.y, at.z);
}

}  // namespace vorn
