/*
 * Runs the page of a rented block: its tabs, the list of the player's buildings, and the requests
 * that place, publish, turn and demolish them or give the land back. SetLandinfoDesc chooses the
 * block, and until then the operations do nothing. An operation raises a shared busy counter,
 * downloads the player's placements, matches them by position to the buildings that stand on the
 * block, sends its change and lowers the counter when the answer comes. Scene, zone index and
 * other players are brought up to date in those answers, which check their references again
 * because a building or block may have gone meanwhile.
 */
#include "estate/real_estate_my_page.h"

#include "backend/server_manager.h"
#include "estate/purchase_explorer.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "multiplayer/raise_event.h"
#include "multiplayer/standing_buildings.h"
#include "platform/image/image.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/ui_rect.h"
#include "ui/hud/hud_calls.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kBarHeight = 6;
constexpr float kReplacementEffectHeight = 3;

const Localized kNoCertified{.ko = "인증된 건물이 없습니다", .en = "There is no certified building"};

const std::string& UserId() { return ServerManager::Inst()->loginedUserInfo.id; }

const VornZoneData& Zone() { return *MapLoader::Inst()->ZoneData(); }

/// Lists the building in the zone's index under its section, so that the estate list sees it this visit.
void IndexBuilding(const VornVoxelObject& building, const VornVoxelPublishingData& placement) {
  MapLoader& loader = *MapLoader::Inst();
  const Vec2i section = MapUtility::GetSectionIndexByPosition(building.object.Position(), Zone());
  const size_t index = static_cast<size_t>(Zone().GetSectionIndex(section));
  auto& sections = loader.allVoxelData.voxelDataList;
  // The list may be shorter than the section's index: with 3 entries and index 5 it grows to 6,
  // the new ones empty.
  if (sections.size() <= index) sections.resize(index + 1);
  VornVoxelObjectData record = *building.voxelObjectData;
  record.position = placement.position;
  record.rotation = placement.rotation;
  record.scale = placement.scale;
  record.published = true;
  // Publishing or turning a building again replaces its entry; without the erase the section would
  // list the same id twice.
  std::erase_if(sections[index].voxelListData, [&](const auto& it) { return it._id == record._id; });
  sections[index].voxelListData.push_back(std::move(record));
}

/// The effect's particles become copies of the building; it plays with the HUD effect that it hangs under.
void ShowShape(ParticleSystem* shapes, const VornVoxelObject& building) {
  if (shapes) PlayShapes(*shapes, building.GetFilterMesh());
}

}  // namespace

// The effect is lifted to the top of the mesh bounds and emits from a flat box as wide and deep as
// they are. Bounds from -2 to 3 in x and up to 4 in y give a box 5 wide at height 4; a top below
// zero counts as zero. Without a mesh the effect loses its old shape and does not play.
void PlayShapes(ParticleSystem& shapes, const MeshPtr& mesh) {
  shapes.mesh = mesh;
  if (!mesh) return;
  const Bounds& shape = mesh->LocalBounds();
  shapes.object.SetLocalPosition(kUp * std::max(shape.max.y, 0.0f));
  shapes.boxSize = {shape.max.x - shape.min.x, 0, shape.max.z - shape.min.z};
  shapes.Play();
}

bool StandsOn(const VornVoxelObject& building, VornTile& block) {
  // Compared with the squared distance, so the building may be off by less than 0.00001 units,
  // height included.
  constexpr float kSamePlace = 1e-10f;
  const Vec3 offset = building.object.Position() - block.GetVornBlockData().position;
  return glm::dot(offset, offset) < kSamePlace;
}

void RealEstateMyPage::OnCreate() {
  // The first ShowTab hides whatever lastPage names, so it has to start as the page that is open
  // at the beginning.
  lastPage = landInfoPage;
  const auto tab = [this](Ref<Button>& button, Ref<Object>& page) {
    // The captured references lead to the page's own members, so a click uses the page object that
    // is set at that moment.
    if (button) button->onClick.Connect(*this, [this, &button, &page] { ShowTab(page.Get(), *button); });
  };
  tab(landInfoButton, landInfoPage);
  tab(editButton, editPage);
  tab(sellButton, sellingPage);
  if (quitButton) {
    quitButton->onClick.Connect(*this, [this] {
      // Going back to the information tab before closing makes the next opening start there and
      // not on the tab used last.
      if (landInfoButton) ShowTab(landInfoPage.Get(), *landInfoButton);
      object.SetActive(false);
    });
  }
  if (LRotateButton) LRotateButton->onClick.Connect(*this, &RealEstateMyPage::turningPublishingVoxel, 90.0f);
  if (RRotateButton) RRotateButton->onClick.Connect(*this, &RealEstateMyPage::turningPublishingVoxel, -90.0f);
  if (ReMoveButton) ReMoveButton->onClick.Connect(*this, &RealEstateMyPage::DistructVoxelObject);
  if (SellEstateButton) SellEstateButton->onClick.Connect(*this, &RealEstateMyPage::ReturnRentBlock);
  if (!raiseEvent) raiseEvent = Object::FindOfType<RaiseEvent>(Hidden::Include);
  if (raiseEvent) {
    // The asker's record stays untouched when no block is selected; with one selected it is
    // overwritten, also with nothing when no building of the player stands there.
    raiseEvent->onAskSelectedBuilding.Connect(*this, [this](std::optional<VornVoxelObjectData>& record) {
      if (const Ref selected = pExplorer ? pExplorer->GetTile() : nullptr) record = GetVoxelDatabyTile(*selected);
    });
  }
  AddCommand("Hide", &RealEstateMyPage::HidePublishing);
  AddCommand("Turn", &RealEstateMyPage::turningPublishingVoxel);
}

void RealEstateMyPage::OnStart() {
  if (landInfoButton) MoveBar(*landInfoButton);
}

// The state is read anew each frame, so the buttons come back when the waiting time runs out, even
// though no answer arrives to trigger it. List buttons added later are covered too, as the
// children are looked up each time.
void RealEstateMyPage::OnFrame() {
  const bool free = !IsBusy();
  for (Button* button : {ReMoveButton.Get(), LRotateButton.Get(), RRotateButton.Get(), SellEstateButton.Get()}) {
    if (button) button->interactable = free;
  }
  if (Contents) {
    for (Button* button : Contents->GetAllInChildren<Button>()) button->interactable = free;
  }
}

// The counter alone does not decide: once kAnswerSeconds have passed since the last Begin, the
// page counts as free although an answer is still owed.
bool RealEstateMyPage::IsBusy() const { return running > 0 && Time::Now() - busySince < kAnswerSeconds; }

void RealEstateMyPage::Begin() {
  // A count left over from requests that timed out is dropped here. With 1 left from a request
  // begun 25 seconds ago, the new operation starts at 1 and not at 2, which its own End could not
  // bring back to zero.
  if (!IsBusy()) running = 0;
  ++running;
  busySince = Time::Now();
}

// An answer may arrive after its count was dropped; the floor keeps that extra End from taking the
// counter below zero.
void RealEstateMyPage::End() { running = std::max(0, running - 1); }

void RealEstateMyPage::Refuse(const Localized& text) {
  UIManager::Inst()->SomethingWrong();
  // Callers without a message of their own pass nothing and get no alert; the English text
  // decides.
  if (!text.en.empty()) hud::Alert(text);
}

void RealEstateMyPage::ShowTab(Object* page, Button& tab) {
  // Hiding comes before showing, so that a press on the tab already open leaves its page visible.
  if (lastPage) lastPage->SetActive(false);
  if (page) page->SetActive(true);
  lastPage = page;
  MoveBar(tab);
  UIManager::Inst()->ClickSomething();
}

void RealEstateMyPage::MoveBar(Button& tab) {
  if (!selectingBar) return;
  // Size and position of the tab are read below, so the layout has to be settled first.
  UpdateLayout(object);
  UiRect& bar = selectingBar->object.GetOrAdd<UiRect>();
  const UiRect& button = tab.object.GetOrAdd<UiRect>();
  bar.SetSize({button.Size().x, kBarHeight});
  const Vec3 at = selectingBar->object.Position();
  // Only x follows the tab; the bar keeps its own height and depth.
  selectingBar->object.SetPosition({tab.object.Position().x, at.y, at.z});
}

void RealEstateMyPage::SetLandinfoDesc(VornTile& block) {
  object.SetActive(true);
  tile = &block;
  if (placeNameText) placeNameText->text = MapUtility::MakeUIAddress(block, Zone());
  if (ownerIdText) ownerIdText->text = ServerManager::Inst()->loginedUserInfo.username;
  if (!listMade) MakeVoxelButton();
}

void RealEstateMyPage::MakeVoxelButton() {
  // Set before the download answers, so that opening the page again meanwhile does not request and
  // build the list a second time.
  listMade = true;
  ServerManager& server = *ServerManager::Inst();
  server.DownloadVoxelObjectsByUserId(
      UserId(), {*this, [this](const std::vector<VornVoxelObjectData>& buildings) {
                   for (const VornVoxelObjectData& record : buildings) {
                     // A list button is made when its thumbnail arrives, so the order of the list
                     // follows the answers and not the records. A building whose thumbnail does
                     // not come gets no button; one whose picture cannot be decoded gets a button
                     // without a new picture.
                     ServerManager::Inst()->DownloadVoxelObjectThumbnail(
                         record.ThumbnailUrl(),
                         {*this, [this, record](const std::optional<Bytes>& png) {
                            if (!png || !Contents || !voxelButton) return;
                            const Ref made = Instantiate(voxelButton, {.parent = Contents.Get()});
                            made->SetLocalPose({}, Quat(1, 0, 0, 0), Vec3(1));
                            if (auto image = Image::Decode(*png)) {
                              const SpritePtr sprite = Sprite::Make(std::move(*image));
                              for (Picture* picture : made->GetAllInChildren<Picture>()) {
                                if (picture->object.name == "Thumbnail") picture->sprite = sprite;
                              }
                            }
                            if (const Ref label = made->GetInChildren<Label>())
                              label->text = record.approved ? "승인 완료" : "승인요청중";
                            if (const Ref button = made->GetInChildren<Button>()) {
                              // The button holds its own copy of the record, since the downloaded
                              // list is gone by the time of a click.
                              button->onClick.Connect(*this, [this, record] { PlaceBuilding(record); });
                            }
                          }});
                   }
                 }});
}

std::vector<Ref<VornVoxelObject>> RealEstateMyPage::PlacedOn(
    const VornTile& block, const std::vector<VornVoxelPublishingData>& placements) const {
  std::vector<Ref<VornVoxelObject>> found;
  // StandsOn takes a changeable block but only reads its position, so the cast changes nothing.
  VornTile& target = const_cast<VornTile&>(block);
  for (const VornVoxelPublishingData& placement : placements) {
    if (placement.voxelObjectDatumId.empty()) continue;
    for (const Ref<VornVoxelObject>& building : StandingBuildings(placement.voxelObjectDatumId)) {
      // Two placements with the same id would yield the same building twice, and callers would
      // then turn or delete it twice.
      if (StandsOn(*building, target) && std::ranges::find(found, building) == found.end()) found.push_back(building);
    }
  }
  return found;
}

// A building hidden by HidePublishing has scale zero in the scene. Taking the remembered scale
// keeps that zero out of the record that is published.
Vec3 RealEstateMyPage::ShownScale(const VornVoxelObject& building) const {
  for (const auto& [hidden, scale] : hiddenScales) {
    if (hidden.Get() == &building) return scale;
  }
  return building.object.LocalScale();
}

VornVoxelPublishingData RealEstateMyPage::RecordOf(const VornVoxelObject& building) const {
  const Vec3 at = building.object.Position();
  const Vec2i section = MapUtility::GetSectionIndexByPosition(at, Zone());
  VornVoxelPublishingData record;
  record.voxelObjectDatumId = building.voxelObjectData->_id;
  // The placement is stored relative to the centre of its section: a building at x 130 in a
  // section centred at x 100 is recorded at 30. The section id is not filled in here; callers hand
  // it to the upload separately.
  record.position = at - MapUtility::GetSectionCenterPositionBySectionIndex(section, Zone());
  record.rotation = building.object.Rotation();
  record.scale = ShownScale(building);
  return record;
}

void RealEstateMyPage::PlaceBuilding(const VornVoxelObjectData& record) {
  if (!record.approved) {
    hud::Alert(
        {.ko = "이 건물은 승인이 필요한 건물입니다.", .en = "This building is a building that requires approval."});
    return;
  }
  if (!tile || IsBusy()) return;
  Begin();
  // The page may be switched to another block while the requests run; the copy keeps this
  // operation on the block it began with.
  const Ref<VornTile> block = tile;
  ServerManager::Inst()->DownloadVoxelPublishingDataByUserId(
      UserId(), {*this, [this, record, block](const std::optional<std::vector<VornVoxelPublishingData>>& placements) {
                   if (!placements || !block) return End();
                   // This looks through all placements of the player, whichever block they belong
                   // to, so one building can be placed only once. It also means that the Demolish
                   // below does not find the new building among the placements.
                   if (std::ranges::count(*placements, record._id, &VornVoxelPublishingData::voxelObjectDatumId) > 0) {
                     Refuse({.ko = "이미 같은건물이 토지내에 존재합니다.",
                             .en = "The same building already exists in the land."});
                     return End();
                   }
                   // True when the player has any placement at all, even on another block.
                   // Demolish then picks out what stands here and reports success if that is
                   // nothing. With no placements it is skipped, as it would alert that there is no
                   // certified building.
                   const bool replacement = !placements->empty();
                   ServerManager::Inst()->DownloadOptimizedVoxelData(
                       record.OptimizedDataUrl(), {*this, [this, record, block, replacement](const Bytes& mesh) {
                                                     if (!block) return End();
                                                     const Ref building = RaiseBuilding(
                                                         record, mesh, block->GetVornBlockData().position);
                                                     if (!building) {
                                                       Refuse();
                                                       return End();
                                                     }
                                                     if (!replacement) return Publish(building, block, false);
                                                     // The old building goes only now that the new one is here, and
                                                     // stays if the back end refuses.
                                                     Demolish(block, {*this, [this, building, block](bool cleared) {
                                                                        // The new building can disappear while the old one
                                                                        // is being deleted; then nothing is left to publish
                                                                        // or to undo.
                                                                        if (!building) return End();
                                                                        if (!cleared || !block) {
                                                                          DemolishBuilding(*building);
                                                                          Refuse();
                                                                          return End();
                                                                        }
                                                                        Publish(building, block, true);
                                                                      }});
                                                   }});
                 }});
}

// Expects a living building and block, and the Begin of PlaceBuilding still open; the answer
// closes it. On refusal the new building is taken down again, so the scene does not show what was
// not stored.
void RealEstateMyPage::Publish(Ref<VornVoxelObject> building, Ref<VornTile> block, bool replacement) {
  VornVoxelPublishingData record = RecordOf(*building);
  const std::string sectionId = block->GetVornBlockInfo().sectionId;
  const std::string id = building->voxelObjectData->_id;
  ServerManager::Inst()->UploadVoxelPublishingData(
      sectionId, id, record,
      {*this, [this, building, record, replacement](bool published) {
         // Comes before the early returns, so that each outcome frees the page.
         End();
         if (!building) return;
         if (!published) {
           DemolishBuilding(*building);
           return Refuse();
         }
         hud::Alert({.ko = "건물 정보가 업데이트 되었습니다.", .en = "Building information has been updated."});
         IndexBuilding(*building, record);
         const Vec3 at = building->object.Position();
         ShowShape(VoxelParticle.Get(), *building);
         if (raiseEvent) {
           raiseEvent->SetVoxelData(building.Get(), at);
           raiseEvent->BuildVoxeltoOtherPlayer();
         }
         // After a replacement the effect plays 3 units above the building's foot.
         UIManager::Inst()->PlayParticle(kEffectBuilt, replacement ? at + kUp * kReplacementEffectHeight : at);
       }});
}

// Stores the building as it stands now and drops the placements of the player's other buildings on
// the block, so that one remains. It neither moves nor creates anything in the scene.
void RealEstateMyPage::UploadPublishingToServer(VornVoxelObject* building) {
  if (!building) {
    hud::Alert({.ko = "건물을 선택해주세요.", .en = "Please select a building."});
    return;
  }
  if (!tile || IsBusy()) return;
  Begin();
  const Ref<VornTile> block = tile;
  const Ref<VornVoxelObject> target = building;
  ServerManager::Inst()->DownloadVoxelPublishingDataByUserId(
      UserId(),
      {*this, [this, block, target](const std::optional<std::vector<VornVoxelPublishingData>>& placements) {
         if (!placements || !block || !target) return End();
         for (const Ref<VornVoxelObject>& other : PlacedOn(*block, *placements)) {
           // The answer is not waited for: the callback is empty and the upload below goes out
           // regardless.
           if (other != target) ServerManager::Inst()->DeleteVoxelPublishingData(other->voxelObjectData->_id, {});
         }
         VornVoxelPublishingData record = RecordOf(*target);
         ServerManager::Inst()->UploadVoxelPublishingData(
             block->GetVornBlockInfo().sectionId, target->voxelObjectData->_id, record,
             {*this, [this, target, record](bool published) {
                End();
                if (!published || !target) return;
                hud::Alert({.ko = "건물 정보가 업데이트 되었습니다.", .en = "Building information has been updated."});
                IndexBuilding(*target, record);
              }});
       }});
}

// Turns each of the player's placed buildings on the block at once and stores the new rotation,
// turning a building back if its upload is refused.
void RealEstateMyPage::turningPublishingVoxel(float rot) {
  if (!tile || IsBusy()) return;
  Begin();
  const Ref<VornTile> block = tile;
  ServerManager::Inst()->DownloadVoxelPublishingDataByUserId(
      UserId(), {*this, [this, block, rot](const std::optional<std::vector<VornVoxelPublishingData>>& placements) {
                   if (!placements || !block) return End();
                   const auto buildings = PlacedOn(*block, *placements);
                   if (buildings.empty()) return End();
                   for (const Ref<VornVoxelObject>& building : buildings) {
                     // The result is used without a check: PlacedOn looked the buildings up by the
                     // ids of these same placements, so the id is expected to be there.
                     const auto placement = std::ranges::find(*placements, building->voxelObjectData->_id,
                                                              &VornVoxelPublishingData::voxelObjectDatumId);
                     // The turn comes before RecordOf, which reads the rotation from the scene.
                     // For `rot` 90 this is -90 degrees about the up axis, and a refusal adds the
                     // 90 again.
                     building->object.Rotate(kUp * -rot);
                     VornVoxelPublishingData record = RecordOf(*building);
                     // Each upload is counted apart from the download. With two buildings the
                     // counter goes from 1 to 3, the End after the loop makes it 2, and the two
                     // answers bring it to 0.
                     Begin();
                     ServerManager::Inst()->UploadVoxelPublishingData(
                         placement->sectionId, building->voxelObjectData->_id, record,
                         {*this, [this, building, record, rot](bool turned) {
                            End();
                            if (!building) return;
                            if (!turned) {
                              building->object.Rotate(kUp * rot);
                              return Refuse();
                            }
                            IndexBuilding(*building, record);
                            if (raiseEvent) {
                              raiseEvent->SetVoxelData(building.Get(), building->object.Position());
                              raiseEvent->TurnningVoxel(rot);
                            }
                            hud::Alert({.ko = "회전이 적용되었습니다.", .en = "Rotation has been applied."});
                          }});
                   }
                   End();
                 }});
}

// Leaves the busy counter alone; callers hold a Begin and close it from `done`. `done` is called
// once, after the last deletion has answered, with true also when there was nothing to demolish.
void RealEstateMyPage::Demolish(Ref<VornTile> block, Callback<bool> done) {
  ServerManager::Inst()->DownloadVoxelPublishingDataByUserId(
      UserId(), {*this, [this, block, done](const std::optional<std::vector<VornVoxelPublishingData>>& placements) {
                   if (!placements || !block) return done(false);
                   if (placements->empty()) {
                     Refuse(kNoCertified);
                     return done(true);
                   }
                   const auto buildings = PlacedOn(*block, *placements);
                   if (buildings.empty()) return done(true);
                   // Shared by the answers, which may come in any order. With three buildings and
                   // one refusal, `left` runs from 3 to 0 and `done` hears false, although the
                   // other two are gone.
                   auto left = std::make_shared<size_t>(buildings.size());
                   auto cleared = std::make_shared<bool>(true);
                   for (const Ref<VornVoxelObject>& building : buildings) {
                     const std::string id = building->voxelObjectData->_id;
                     ServerManager::Inst()->DeleteVoxelPublishingData(
                         id,
                         {*this, [this, building, block, done, left, cleared](bool deleted) {
                            if (deleted && building) {
                              // The effect and the message to the room read the building's mesh
                              // and position, so both have to come before DemolishBuilding.
                              ShowShape(DistructVoxelParticle.Get(), *building);
                              if (raiseEvent) {
                                raiseEvent->SetVoxelData(building.Get(), building->object.Position());
                                raiseEvent->DistructVoxel();
                                // The building is about to go, so raiseEvent must not keep
                                // pointing at it.
                                raiseEvent->SetVoxelData(nullptr, {});
                              }
                              // Drops the remembered scale, so that no entry stays behind for a
                              // building that is gone.
                              std::erase_if(hiddenScales, [&](const auto& it) { return it.first == building; });
                              DemolishBuilding(*building);
                              if (block)
                                UIManager::Inst()->PlayParticle(kEffectDemolished, block->GetVornBlockData().position);
                              hud::Alert({.ko = "건물이 철거 되었습니다", .en = "The building has been demolished"});
                            } else if (!deleted) {
                              *cleared = false;
                              Refuse();
                            }
                            if (--*left == 0) done(*cleared);
                          }});
                   }
                 }});
}

void RealEstateMyPage::DistructVoxelObject() {
  if (!tile || IsBusy()) return;
  Begin();
  Demolish(tile, {*this, [this](bool) { End(); }});
}

void RealEstateMyPage::ReturnRentBlock() {
  if (!tile || IsBusy()) return;
  const Ref<VornTile> block = tile;
  Begin();
  Demolish(block, {*this, [this](bool) { End(); }});
  // Demolition and return run side by side, each with its own Begin and End, so the page stays
  // busy until both have answered. The return does not depend on whether the demolition succeeded.
  Begin();
  ServerManager::Inst()->DeleteBlockRentalship(
      block->GetVornBlockInfo()._id,
      {*this, [this, block](bool returned) {
         End();
         if (!returned) return;
         hud::Alert({.ko = "토지 반납이 완료되었습니다.", .en = "Land return is complete."});
         if (block) block->GetVornBlockInfo().rentableBlock = true;
         ServerManager::Inst()->onBalanceChanged();
       }});
  // Closes the page at once, before either answer is known.
  object.SetActive(false);
}

// Does not touch the busy counter, so it can run beside another operation. Hiding sets the scale
// to zero and remembers the old one in hiddenScales; showing puts it back.
void RealEstateMyPage::HidePublishing(bool hide) {
  if (!tile) return;
  const Vec2i section = MapUtility::GetSectionIndexByPosition(tile->GetVornBlockData().position, Zone());
  // The buildings are gathered at the time of the call; those added to the section before the
  // answer are not affected.
  std::vector<Ref<VornVoxelObject>> collected;
  const auto& lists = MapLoader::Inst()->sectionVoxelObjectList;
  if (const auto found = lists.find(section); found != lists.end()) {
    for (const Ref<VornVoxelObject>& building : found->second) {
      if (building && !building->IsInPool()) collected.push_back(building);
    }
  }
  ServerManager::Inst()->DownloadVoxelPublishingDataByUserId(
      UserId(), {*this, [this, collected, hide](const std::optional<std::vector<VornVoxelPublishingData>>& placements) {
                   if (!placements) return;
                   for (const Ref<VornVoxelObject>& building : collected) {
                     if (!building || std::ranges::count(*placements, building->voxelObjectData->_id,
                                                         &VornVoxelPublishingData::voxelObjectDatumId) == 0) {
                       continue;
                     }
                     const auto hidden =
                         std::ranges::find(hiddenScales, building, &std::pair<Ref<VornVoxelObject>, Vec3>::first);
                     // A building already hidden is passed over; a second hide would otherwise
                     // remember zero as its scale, and showing it would leave it invisible.
                     if (hide && hidden == hiddenScales.end()) {
                       hiddenScales.emplace_back(building, building->object.LocalScale());
                       building->object.SetLocalScale(Vec3(0));
                     } else if (!hide && hidden != hiddenScales.end()) {
                       building->object.SetLocalScale(hidden->second);
                       hiddenScales.erase(hidden);
                     }
                   }
                 }});
}

// Answers from the loaded scene alone, without asking the back end, so it can be used where an
// immediate result is needed. It goes through the buildings of all sections and returns the first
// match.
std::optional<VornVoxelObjectData> RealEstateMyPage::GetVoxelDatabyTile(const VornTile& block) const {
  VornTile& target = const_cast<VornTile&>(block);
  for (const auto& [section, buildings] : MapLoader::Inst()->sectionVoxelObjectList) {
    for (const Ref<VornVoxelObject>& building : buildings) {
      if (!building || building->IsInPool() || building->voxelObjectData->ownerId != UserId()) continue;
      if (!StandsOn(*building, target)) continue;
      VornVoxelObjectData record = *building->voxelObjectData;
      // Changes only the copy; the building's own record keeps the position it had.
      record.position = building->object.Position();
      return record;
    }
  }
  return std::nullopt;
}

}  // namespace vorn
