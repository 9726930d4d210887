/*
 * Fills the card of a block and carries out its rental. The card shows the address at once and the
 * renter's name when two chained requests have answered. In EstatePanelManager a tap on Confirm
 * fetches the player's buildings, then MakeRentalShipbyTile asks for the rental, then Rented
 * announces it and, after a short wait, OpenNextMenu moves on to the own-block page. Answers
 * arrive later, so the tile they were asked for is carried along and tested before use.
 */
#include "estate/real_estate_information.h"

#include <fmt/format.h>

#include "backend/server_manager.h"
#include "estate/purchase_explorer.h"
#include "estate/real_estate_my_page.h"
#include "map/map_loader.h"
#include "map/map_utility.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

// Prefers the loader set on the card and falls back to the shared one; with no loader or no zone
// the address is empty.
std::string AddressOf(const VornTile& tile, const MapLoader* mapper) {
  const MapLoader* loader = mapper ? mapper : MapLoader::Inst().Get();
  const VornZoneData* zone = loader ? loader->ZoneData() : nullptr;
  return zone ? MapUtility::MakeUIAddress(tile, *zone) : std::string();
}

}  // namespace

void RealEstateInformation::SetRealEstateDesc(VornTile& tile) {
  object.SetActive(true);
  // Set before the requests go out, since their answers compare against it.
  shown = &tile;
  if (realEstateName) realEstateName->text = AddressOf(tile, Mapper.Get());
  const Ref<VornTile> asked = &tile;
  ServerManager::Inst()->DownloadBlockRentalship(
      tile.GetVornBlockInfo()._id, {*this, [this, asked](const std::optional<VornBlockRentalship>& rental) {
                                      // Tested after both requests: if the card goes from block A
                                      // to block B meanwhile, A's answer finds shown changed and
                                      // stops, so B's card does not get A's renter.
                                      if (!rental || !asked || shown != asked) return;
                                      ServerManager::Inst()->GetOtherUserId(
                                          rental->renterId, {*this, [this, asked](const OtherUserId& user) {
                                                               if (shown == asked && ownerName)
                                                                 ownerName->text = user.username;
                                                             }});
                                    }});
  if (wantedValue) wantedValue->text = kPrice;
  if (currentBiddingValue) currentBiddingValue->text = kPrice;
}

void MyRealEstateInformation::SetRealEstateDesc(const VornTile&, int x, int y) {
  if (realEstateName) realEstateName->text = fmt::format("{},{}", x, y);
}

void EstatePanelManager::OnCreate() {
  if (Confirm) Confirm->onClick.Connect(*this, &EstatePanelManager::BuyLandEstate);
}

void EstatePanelManager::BuyLandEstate() {
  const Ref<VornTile> tile = pExplorer ? pExplorer->GetTile() : nullptr;
  if (!tile) return;
  ServerManager& server = *ServerManager::Inst();
  server.FetchVoxelObjectsByUserId(
      server.loginedUserInfo.id,
      {*this, [this, tile](const std::optional<std::vector<VornVoxelObjectData>>& buildings) {
         // Without the list, the back end cannot be asked either; the tap is answered all the same.
         if (!buildings) return RentalRefused();
         // An empty list is an answer, unlike a missing one: the player is told to build first and
         // no rental is asked for.
         if (buildings->empty()) {
           UIManager::Inst()->ShowAlert(
               Localized{.ko = "아직 제작한 복셀 건물이 존재하지 않습니다.\n 건물 제작 후에 땅을 구매해주세요.",
                         .en = "You don't have any voxel buildings yet.\n Please make a building and buy land."}
                   .Get());
           return;
         }
         if (tile) MakeRentalShipbyTile(*tile);
       }});
}

void EstatePanelManager::RentalRefused() {
  UIManager& ui = *UIManager::Inst();
  ui.SomethingWrong();
  ui.ShowAlert(Localized{.ko = "현재 토지를 구매하실 수 없습니다\n(서비스 점검중)",
                         .en = "You can't buy land now.\n(Service under maintenance)"}
                   .Get());
}

void EstatePanelManager::MakeRentalShipbyTile(VornTile& tile) {
  const Ref<VornTile> asked = &tile;
  // The id is copied now, because the tile may be gone when the second request needs it.
  const std::string blockId = tile.GetVornBlockInfo()._id;
  ServerManager::Inst()->CreateBlockRentalship(
      blockId, true, {*this, [this, asked, blockId](bool done) {
                        if (done) return Rented(asked);
                        // The answer may be lost after the block was let: the back end says to whom, so a rental it
                        // made is told as made, and a second tap on the block is not refused for the player's own.
                        ServerManager::Inst()->DownloadBlockRentalship(
                            blockId, {*this, [this, asked](const std::optional<VornBlockRentalship>& rental) {
                                        if (rental && rental->renterId == ServerManager::Inst()->loginedUserInfo.id) {
                                          return Rented(asked);
                                        }
                                        RentalRefused();
                                      }});
                      }});
}

void EstatePanelManager::Rented(const Ref<VornTile>& asked) {
  UIManager& ui = *UIManager::Inst();
  ui.PurchaseSomething();
  ServerManager& server = *ServerManager::Inst();
  server.onBalanceChanged();
  // The balance signal comes before this test, as the rental stands even when the tile is gone;
  // what follows needs the tile.
  if (!asked) return;
  // Updated by hand, since nothing here loads the block's record again.
  asked->GetVornBlockInfo().rentableBlock = false;
  ui.ShowAlert(Localized{.ko = "토지대여가 완료 되었습니다.", .en = "Land rental is complete."}.Get());
  const std::string address = AddressOf(*asked, nullptr);
  const std::string& name = server.loginedUserInfo.username;
  // The arguments are numbered, {0} the address and {1} the name, so each language can place them
  // in its own order.
  ui.ElectronicDisplayText(Localized{.ko = fmt::format("{1}님이 {0} 토지를 구매하였습니다.", address, name),
                                     .en = fmt::format("{1} has purchased {0} land.", address, name)}
                               .Get(),
                           0);
  // OpenNextMenu reads it after the wait: if block B was selected in those 0.7 seconds, A's page
  // does not open.
  rented = asked;
  Start(OpenLater());
}

Routine EstatePanelManager::OpenLater() {
  co_await Seconds(kNextMenuSeconds);
  OpenNextMenu();
}

void EstatePanelManager::OpenNextMenu() {
  const Ref<VornTile> tile = pExplorer ? pExplorer->GetTile() : nullptr;
  // With rented empty there is nothing to compare with, so the call goes on with whatever tile is
  // selected.
  if (!tile || (rented && tile != rented)) return;
  if (MyPage) MyPage->SetLandinfoDesc(*tile);
  pExplorer->ChangeClickUIColor({0, 0, 1, 0.7f});
  if (Self) Self->SetActive(false);
}

}  // namespace vorn
