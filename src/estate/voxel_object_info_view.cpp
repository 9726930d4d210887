/*
 * Fills a building's card, animates the marker that leads to it, and adds text commands that list
 * buildings, place them on screen and open the card. Opening raises a counter before the fill
 * methods run; they copy it when they send their requests, and an answer that finds the counter
 * changed leaves the card alone. Liking and buying are chains in which one answer starts the next
 * request. The ownership rows come at the end of such a chain, once both the history and the
 * owner's name have arrived.
 */
#include "estate/voxel_object_info_view.h"

#include <cstdio>

#include "backend/server_manager.h"
#include "core/game_events.h"
#include "estate/history_rows.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "multiplayer/standing_buildings.h"
#include "platform/device/screen.h"
#include "platform/image/image.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/ui_rect.h"
#include "ui/ui_manager.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

// Leaves the picture as it was when there is no widget, no downloaded data, or data that does not
// decode, so a failed download never blanks it.
void ShowPicture(Picture* picture, const std::optional<Bytes>& png) {
  if (!picture || !png) return;
  if (auto image = Image::Decode(*png)) picture->sprite = Sprite::Make(std::move(*image));
}

/// The height of the marker's middle over its foot.
constexpr float kMarkerMiddle = 0.45f;

Vec3 Middle(const Bounds& bounds) { return (bounds.min + bounds.max) / 2.0f; }

// Prints a world point as fractions of the screen, so a script need not know the resolution: a
// point at pixel 960, 540 of a 1920 by 1080 screen prints "0.500 0.500". Without a main camera
// nothing is printed.
void PrintScreenPlace(Vec3 world) {
  const Ref camera = Camera::Main();
  if (!camera) return;
  const Vec3 seen = camera->WorldToScreenPoint(world);
  // A point behind the camera still projects to some x and y, which would pass for a real place on
  // screen.
  if (seen.z <= 0) return;  // behind the camera
  const Vec2 at = Vec2(seen) / Vec2(Screen::Size());
  fmt::print("{:.3f} {:.3f}\n", at.x, at.y);
  // Output to a pipe is normally buffered, so without the flush a waiting script might not see the
  // line yet.
  std::fflush(stdout);
}

}  // namespace

void MailBox::OnCreate() {
  BuildingMarker::OnCreate();
  // The shop's state is followed by event, so a tap while the shop is open is ignored by the test
  // in the pointer handler below.
  GameEvents::OnShopEnter.Connect(*this, [this](bool open) { allowRayCast = !open; });
  // A tap reaches the marker by its collider only: a second route would open the card, and count the mission, twice.
  object.GetOrAdd<PointerTarget>().onDown.Connect(*this, [this](const PointerEvent& event) {
    // A finger over a widget belongs to that widget, even when the marker lies behind it.
    if (allowRayCast && !Widgets::IsPointerOverUi(event.fingerId)) clickEvent();
  });
}

// Both animations go through the one `scaling` handle, so growing and shrinking are never tracked
// as two separate routines.
void MailBox::StartScaleUpAnimation(Callback<> completion) {
  scaling = Restart(scaling, Scale(Vec3(0), Vec3(1), std::move(completion)));
}

void MailBox::StartScaleDownAnimation(Callback<> completion) {
  scaling = Restart(scaling, Scale(Vec3(1), Vec3(0), std::move(completion)));
}

// Moves the scale linearly over kScaleSeconds, one step a frame, then calls `completion` once.
// With frames of 0.08 s the factor f goes 0, 0.4, 0.8; elapsed is then 0.24, so the loop ends and
// the last step sets the end scale.
Routine MailBox::Scale(Vec3 from, Vec3 to, Callback<> completion) {
  object.SetLocalScale(from);
  for (float elapsed = 0; elapsed < kScaleSeconds;) {
    const float f = std::clamp(elapsed / kScaleSeconds, 0.0f, 1.0f);
    // Time is added after f is taken, so the first frame shows exactly `from`.
    elapsed += Time::Delta();
    object.SetLocalScale(from + f * (to - from));
    co_await NextFrame();
  }
  // The loop stops short of f = 1, so the end value has to be set here. It is in place before
  // `completion` runs.
  object.SetLocalScale(to);
  completion();
}

// Slots 0 and 2 both take the number, slot 1 the content and slot 3 the name. The slot order
// differs from the parameter order, so a caller passes the owner before the date text. An unset
// slot is skipped.
void VoxelObjectInfoHistory::SetHistoryInfo(int index, const std::string& name, const std::string& content) {
  const std::string number = std::to_string(index);
  if (historyTexts[0]) historyTexts[0]->text = number;
  if (historyTexts[1]) historyTexts[1]->text = content;
  if (historyTexts[2]) historyTexts[2]->text = number;
  if (historyTexts[3]) historyTexts[3]->text = name;
}

void VoxelObjectInfoView::OnCreate() {
  if (const Ref loader = MapLoader::Inst(); loader && stampImage) {
    const auto choose = [this](const VornZone& zone) {
      // The zone named "busan" takes stamp 1 and any other zone stamp 0. If the list is too short
      // for the index, the picture stays as it is.
      const size_t index = zone.data.name == "busan" ? 1 : 0;
      if (index < stampSprites.size()) stampImage->sprite = stampSprites[index];
    };
    // A zone may already be loaded when the card is created, and its event would then have passed.
    // The stamp is therefore chosen once now and again at each later load.
    if (loader->vornZone) choose(*loader->vornZone);
    loader->onZoneLoaded.Connect(*this, choose);
  }
  // Closing hides the object but does not raise `opening`, so Current still accepts answers for
  // the building last opened.
  if (exitButton) exitButton->onClick.Connect(object, &Object::SetActive, false);
  if (historyViewMore) historyViewMore->onClick.Connect(*this, &VoxelObjectInfoView::ShowHistory, true);
  if (historyViewLess) historyViewLess->onClick.Connect(*this, &VoxelObjectInfoView::ShowHistory, false);
  // The seller's side is not offered.
  for (Component* seller : std::initializer_list<Component*>{SendText.Get(), Down.Get(), Cancel.Get(), dateText.Get(),
                                                             descriptionText.Get()}) {
    if (seller) seller->object.SetActive(false);
  }
}

void BuildingCardCommands::OnCreate() {
  // One line for each standing building: its name, then x y z, its turn about y and its scale.
  AddCommand("List", [] {
    for (const auto& [section, buildings] : MapLoader::Inst()->sectionVoxelObjectList) {
      for (const Ref<VornVoxelObject>& building : buildings) {
        // The lists can hold empty references and pooled buildings; neither counts as standing.
        if (!building || building->IsInPool()) continue;
        const Vec3 at = building->object.Position();
        fmt::print("{}|{:.2f} {:.2f} {:.2f} {:.0f} {:.2f}\n", building->voxelObjectData->name, at.x, at.y, at.z,
                   building->object.EulerAngles().y, building->object.LocalScale().y);
      }
    }
    std::fflush(stdout);
  });
  // Where a finger finds things on screen, as "x y" in fractions of it: the middle of a standing building, and the
  // marker that is shown.
  AddCommand("ScreenOf", [](std::string name) {
    // The first standing building with the name wins, and the return ends both loops. When none
    // matches, nothing is printed.
    for (const auto& [section, buildings] : MapLoader::Inst()->sectionVoxelObjectList) {
      for (const Ref<VornVoxelObject>& building : buildings) {
        if (building && !building->IsInPool() && building->voxelObjectData->name == name) {
          return PrintScreenPlace(Middle(building->meshrenderer->WorldBounds()));
        }
      }
    }
  });
  AddCommand("MailBox", [] {
    for (const Ref<MailBox>& marker : Object::FindAllOfType<MailBox>()) {
      // The marker's position is its foot, so the point is lifted by kMarkerMiddle to land on its
      // body. Pooled markers are passed over because they are not on show.
      if (!marker->IsInPool()) return PrintScreenPlace(marker->object.Position() + kUp * kMarkerMiddle);
    }
  });
  AddCommand("OpenFor", [this](std::string name) {
    for (const auto& [section, buildings] : MapLoader::Inst()->sectionVoxelObjectList) {
      for (const Ref<VornVoxelObject>& building : buildings) {
        // Uses the same Open as a tap does, so the quest update and the requests happen here too.
        // Of several buildings with one name, only the first opens.
        if (building && !building->IsInPool() && building->voxelObjectData->name == name) return card->Open(*building);
      }
    }
  });
}

void VoxelObjectInfoView::Open(VornVoxelObject& building) {
  // Must come before the fill methods, which copy this number. If building A is opened as 1 and B
  // as 2, a late answer for A compares 1 with 2 and is dropped.
  ++opening;
  object.SetActive(true);
  Target = &building;
  CheckMyVoxel(building);
  SetInfoViewData(building);
  RefreshLikeCount(building);
}

void VoxelObjectInfoView::SetTarget(VornVoxelObject& building) { Target = &building; }

void VoxelObjectInfoView::InitLike() {
  if (likeCountLabel) likeCountLabel->text = "0";
}

// Shows the count and the value it gives: 7 likes at kValuePerLike = 100 show as "7" and "700".
void VoxelObjectInfoView::ShowLikes(int count) {
  if (likeCountLabel) likeCountLabel->text = std::to_string(count);
  if (VoxelPrice) VoxelPrice->text = std::to_string(count * kValuePerLike);
}

// Writes what is known locally at once, then sends requests for the thumbnail, likes, deals and
// history. Their answers may arrive in any order, so none relies on another's label being filled.
void VoxelObjectInfoView::SetInfoViewData(VornVoxelObject& building) {
  const int asked = opening;
  const VornVoxelObjectData& record = *building.voxelObjectData;
  const Vec3 at = building.object.Position();
  if (titleLabel) titleLabel->text = record.name;
  if (const VornZoneData* zone = MapLoader::Inst()->ZoneData(); zone && voxelObjectLocationLabel) {
    voxelObjectLocationLabel->text = MapUtility::MakeUIAddressbyIndex(MapUtility::GetTileIndexByPosition(at), *zone);
  }
  if (voxelObjectPositionLabel) {
    // Shows z first and then x, and the casts cut toward zero: x = -3.7 and z = 12.9 give "12,
    // -3".
    voxelObjectPositionLabel->text = fmt::format("{0}, {1}", static_cast<int>(at.z), static_cast<int>(at.x));
  }
  ServerManager& server = *ServerManager::Inst();
  server.DownloadVoxelObjectThumbnail(record.ThumbnailUrl(), {*this, [this, asked](const std::optional<Bytes>& png) {
                                                                if (Current(asked)) ShowPicture(ThumbNail.Get(), png);
                                                              }});
  // This answer fills only the price. The count label and the like button belong to
  // RefreshLikeCount, which asks for itself.
  server.VoxelObjectLikeCountData(record._id, {*this, [this, asked](const LikeCount& likes) {
                                                 if (Current(asked) && VoxelPrice)
                                                   VoxelPrice->text = std::to_string(likes.count * kValuePerLike);
                                               }});
  GetVoxelsDealfromList(building);
  CheckHistory(building);
}

// Disables the like button until the count arrives, because only that answer tells whether the
// user has already liked the building. The button is then wired for that case.
void VoxelObjectInfoView::RefreshLikeCount(VornVoxelObject& building) {
  const int asked = opening;
  if (likeButton) likeButton->interactable = false;
  ServerManager::Inst()->VoxelObjectLikeCountData(
      building.voxelObjectData->_id, {*this, [this, asked](const LikeCount& likes) {
                                        if (!Current(asked)) return;
                                        ShowLikes(likes.count);
                                        if (!likeButton) return;
                                        // This runs again after each like, so the earlier handler
                                        // must go first. Otherwise handlers would pile up and one
                                        // tap would send several likes.
                                        likeButton->onClick.Disconnect(*this);
                                        likeButton->interactable = true;
                                        const bool visited = likes.userVisited;
                                        likeButton->onClick.Connect(*this, [this, visited] {
                                          if (visited)
                                            return UIManager::Inst()->ShowAlert("이미 좋아요를 누른 건물입니다.");
                                          if (!Target) return;
                                          // Refreshes after a refusal as well as a success, so the
                                          // button picks up the new `userVisited` state. Target is
                                          // read again at both points because it may have changed
                                          // or gone since.
                                          LikeVoxelObject(*Target, {*this, [this](bool) {
                                                                      if (Target) RefreshLikeCount(*Target);
                                                                    }});
                                        });
                                      }});
}

// Sends the like and, if accepted, asks for the count again rather than adding one locally. The id
// is copied because the answer may come after the building has gone.
void VoxelObjectInfoView::LikeVoxelObject(VornVoxelObject& building, Callback<bool> callback) {
  const int asked = opening;
  const std::string id = building.voxelObjectData->_id;
  ServerManager::Inst()->IncreaseVoxelObjectLikeData(
      id, {*this, [this, asked, id, callback](bool liked) {
             if (liked) {
               UIManager::Inst()->ClickLike();
               ServerManager::Inst()->VoxelObjectLikeCountData(id, {*this, [this, asked](const LikeCount& likes) {
                                                                      if (Current(asked)) ShowLikes(likes.count);
                                                                    }});
             } else {
               UIManager::Inst()->ShowAlert(
                   Localized{.ko = "이미 좋아요를 누른 건물입니다.", .en = "You already liked this building."}.Get());
             }
             // Runs for both outcomes, once the effect or alert has been started; it does not
             // depend on the recount having arrived.
             callback(liked);
           }});
}

// The counterpart of LikeVoxelObject, with the same order: effect and recount on success, alert on
// refusal, then the callback with the result.
void VoxelObjectInfoView::UnLikeVoxelObject(VornVoxelObject& building, Callback<bool> callback) {
  const int asked = opening;
  const std::string id = building.voxelObjectData->_id;
  ServerManager::Inst()->DecreaseVoxelObjectLikeData(
      id,
      {*this, [this, asked, id, callback](bool unliked) {
         if (unliked) {
           UIManager::Inst()->ClickDislike();
           ServerManager::Inst()->VoxelObjectLikeCountData(id, {*this, [this, asked](const LikeCount& likes) {
                                                                  if (Current(asked)) ShowLikes(likes.count);
                                                                }});
         } else {
           UIManager::Inst()->ShowAlert(
               Localized{.ko = "이미 좋아요를 취소한 건물입니다.", .en = "You already unliked this building."}.Get());
         }
         callback(unliked);
       }});
}

// Shows the price of the building's open deal, or a fixed Korean placeholder when FindOpenDeal
// returns null.
void VoxelObjectInfoView::GetVoxelsDealfromList(VornVoxelObject& building) {
  const int asked = opening;
  const std::string id = building.voxelObjectData->_id;
  ServerManager::Inst()->GetVoxelPlaceaDealList({*this, [this, asked, id](const PlacedDealList& deals) {
                                                   if (!Current(asked) || !CurrentVoxelValueLabel) return;
                                                   const PlacedDeal* open = deals.FindOpenDeal(id);
                                                   CurrentVoxelValueLabel->text =
                                                       open ? std::to_string(open->vornCoin) : "희망판매가격";
                                                 }});
}

void VoxelObjectInfoView::CheckMyVoxel(VornVoxelObject& building) {
  // Reported before the test for the Sell button, so opening a card counts even where the card has
  // no such button.
  GameEvents::OnQuestUpdate("B", 0, building.object.name);
  if (!Sell) return;
  // The card is reused for every building. Without this, a tap would also run the handler left by
  // the building opened before.
  Sell->onClick.Disconnect(*this);
  if (Cancel) Cancel->onClick.Disconnect(*this);
  if (building.voxelObjectData->ownerId == ServerManager::Inst()->loginedUserInfo.id) {
    Sell->onClick.Connect(*this, [] {
      UIManager::Inst()->ShowAlert(
          Localized{.ko = "내 건물은 구입할 수 없습니다.", .en = "You can't buy your own building."}.Get());
      UIManager::Inst()->SomethingWrong();
    });
    return;
  }
  // The handler holds the building it was wired for instead of reading Target, so a later
  // SetTarget cannot change what the button buys.
  Sell->onClick.Connect(*this, [this, target = Ref<VornVoxelObject>(&building)] { Buy(target); });
}

// Works in three dependent steps: find the building's deal, buy it, then delete its publishing
// data. Only the answer to the last step removes the building from the scene. None of these
// answers is tested with Current, so the purchase runs on even if the card is opened for another
// building.
void VoxelObjectInfoView::Buy(Ref<VornVoxelObject> building) {
  if (!building) return;
  const std::string id = building->voxelObjectData->_id;
  ServerManager::Inst()->GetVoxelPlaceaDealList(
      {*this, [this, id](const PlacedDealList& deals) {
         if (deals.data.empty()) return;
         bool offered = false;
         for (const PlacedDeal& deal : deals.data) {
           // A deal that already names a next ownership is no longer open, so it is passed over
           // like a deal for another building.
           if (deal.voxelObjectDatumId != id || deal.nextVoxelObjectDataOwnershipId) continue;
           offered = true;
           ServerManager::Inst()->BuyOtherUsersVoxelObject(
               deal._id, {*this, [this, id](const DealInformation&) {
                            ServerManager::Inst()->DeleteVoxelPublishingData(
                                id, {*this, [id](bool) {
                                       UIManager& ui = *UIManager::Inst();
                                       // Looks the building up again by id, since the objects
                                       // standing now may not be the one that was tapped.
                                       for (VornVoxelObject* bought : StandingBuildings(id)) {
                                         DemolishBuilding(*bought);
                                         ServerManager::Inst()->onBalanceChanged();
                                         ui.ShowAlert(Localized{
                                             .ko = "건물이 구매 되었습니다. 내 건물리스트를 확인해 주세요",
                                             .en = "The building has been purchased. Please check my building list."}
                                                          .Get());
                                         ui.PurchaseSomething();
                                       }
                                     }});
                          }});
         }
         // `offered` is set inside the loop itself, not by an answer, so it is already final here
         // while the purchase is still under way.
         if (!offered) {
           UIManager::Inst()->ShowAlert(
               Localized{.ko = "판매되는 건물이 아닙니다.", .en = "It is not a building for sale."}.Get());
           UIManager::Inst()->SomethingWrong();
         }
       }});
}

// Clears the old rows, then asks for the ownership history and, from its answer, for the owner's
// name. The rows need both, so the first result is carried into the second callback.
void VoxelObjectInfoView::CheckHistory(VornVoxelObject& building) {
  const int asked = opening;
  for (const Ref<VoxelObjectInfoHistory>& row : historyList) {
    if (row) row->object.Destroy();
  }
  // The list must be emptied along with the objects, because ShowHistory counts its entries to
  // find the last row and the content height.
  historyList.clear();
  const std::string ownerId = building.voxelObjectData->ownerId;
  ServerManager::Inst()->GetVoxelOwnershipHistory(
      building.voxelObjectData->_id,
      {*this, [this, asked, ownerId](const OwnershipHistory& ownership) {
         if (!Current(asked)) return;
         ServerManager::Inst()->GetOtherUserId(
             ownerId, {*this, [this, asked, ownership](const OtherUserId& owner) {
                         // Tested a second time because the card may have been opened again
                         // between the two answers.
                         if (!Current(asked)) return;
                         for (const HistoryRow& row : HistoryRows(ownership.data, owner.username))
                           MakeHistory(row.entry, row.index);
                         ShowHistory(false);
                       }});
         // The certificate's date line needs only the local date, so it does not wait for the
         // owner's name.
         const Calendar::Date today = Calendar::Local();
         if (historyNow) historyNow->text = CertificateLine(today.year, today.month, today.day, Language::IsEnglish());
       }});
}

void VoxelObjectInfoView::MakeHistory(const Ownership& entry, int index) {
  if (!history) return;
  const Ref made = Instantiate(history, {.parent = historyParent.Get()});
  // Each new row goes to the front of its parent, so the row made last comes first there, while
  // historyList keeps the order of making.
  made->SetSiblingIndex(0);
  made->SetActive(true);
  const Ref row = made->Get<VoxelObjectInfoHistory>();
  if (!row) return;
  // The index counts from 0 and the printed number from 1, so index 0 shows as "1".
  row->SetHistoryInfo(index + 1, entry.username, HistoryDateText(entry.startedAt, index, Language::IsEnglish()));
  historyList.push_back(row);
}

void VoxelObjectInfoView::ShowHistory(bool showAll) {
  if (historyList.empty()) return;
  for (size_t i = 0; i < historyList.size(); ++i) {
    // Folded, only the first and last rows stay visible: of five rows, those at 0 and 4. One or
    // two rows are therefore always shown in full.
    const bool shown = showAll || i == 0 || i + 1 == historyList.size();
    if (historyList[i]) historyList[i]->object.SetActive(shown);
  }
  if (content) content->SetSizeDelta({0, HistoryContentHeight(historyList.size(), showAll)});
  // With two rows or fewer folding hides nothing, so there is no more to view.
  if (historyViewMore) historyViewMore->object.SetActive(!showAll && historyList.size() > 2);
  if (historyViewLess) historyViewLess->object.SetActive(showAll);
}

}  // namespace vorn
