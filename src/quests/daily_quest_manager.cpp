/*
 * Draws one mission per kind for the loaded city, counts the player's actions against them and
 * pays out rewards. A loaded zone leads through Init to the download of its mission file, then
 * InitQuest picks the entries and RegisterQuest fills the rows. From there CheckQuest advances
 * progress, and a claim runs through GetReward and CompleteQuest to the shop. Each claim may also
 * add a stamp, and enough stamps open the board reward in the last row. Stored states are keyed by
 * user, zone and kind, so zoneName must be set before they are read or written.
 */
#include "quests/daily_quest_manager.h"

#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "core/scene_names.h"
#include "economy/shop_manager.h"
#include "economy/vorn_inventory.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "ui/hud/hud_calls.h"
#include "ui/popups/popups.h"

namespace vorn {
namespace {

using missions::RowState;

struct Potion {
  Localized message;
  const char* picture;
};

// The order must match buildSettings.potionProductIds, since GrantPotion uses one index for both
// the product and its message.
const std::array<Potion, 4>& Potions() {
  static const std::array<Potion, 4> potions = {{
      {{"<color=#fda58f>점프점프</color>를\n<color=#707070>획득하였습니다.</color>",
        "<color=#fda58f>Jump Potion</color>\n<color=#707070>Congratulations!</color>"},
       "ItemThumbnail/Event/potion-jump"},
      {{"<color=#fda58f>날아날아</color>를\n<color=#707070>획득하였습니다.</color>",
        "<color=#fda58f>Fly Potion</color>\n<color=#707070>Congratulations!</color>"},
       "ItemThumbnail/Event/potion-fly"},
      {{"<color=#fda58f>거대거대</color>를\n<color=#707070>획득하였습니다.</color>",
        "<color=#fda58f>Giant Potion</color>\n<color=#707070>Congratulations!</color>"},
       "ItemThumbnail/Event/potion-giant"},
      {{"<color=#fda58f>작아작아</color>를\n<color=#707070>획득하였습니다.</color>",
        "<color=#fda58f>Mini Potion</color>\n<color=#707070>Congratulations!</color>"},
       "ItemThumbnail/Event/potion-mini"},
  }};
  return potions;
}

const Localized kPotionCaption{"<color=#fda58f>확인</color>", "<color=#fda58f>OK</color>"};

/// The message and caption of a product won, as the gift and the board announce it.
VornUIPopUp::Texts PrizeTexts(const VornProductClient* product) {
  // A product that is not in the catalogue gives an empty name, and the congratulation is still
  // complete without it.
  const std::string name = product ? product->GetName() : std::string();
  return {"<color=#fda58f>" + name +
              Localized{"</color>\n<color=#707070>당첨을 축하합니다!</color>",
                        "</color>\n<color=#707070>Congratulations!</color>"}
                  .Get(),
          Localized{"<color=#fda58f>보상 받기</color>", "<color=#fda58f>Get</color>"}.Get()};
}

}  // namespace

void DailyQuestManager::OnCreate() {
  // The scene name must be settled before InCity is asked. The commands are added ahead of the
  // early return, so they also work outside the city.
  if (sceneName.empty()) sceneName = Scenes::CurrentName();
  AddCommand("ResetQuest", &DailyQuestManager::ResetQuest);
  AddCommand("CheckDate", &DailyQuestManager::CheckDate);
  if (!InCity()) return;
  OnQuestUpdate.Connect(*this, &DailyQuestManager::CheckQuest);
  if (const auto map = MapLoader::InstIfAny()) map->onZoneLoaded.Connect(*this, &DailyQuestManager::OnZoneLoaded);
  if (const auto inventory = VornInventory::InstIfAny()) {
    inventory->OnInventoryLoaded.Connect(*this, &DailyQuestManager::DisplayTotalProgress);
  }
}

void DailyQuestManager::OnStart() {
  if (!InCity()) CheckDate();
}

bool DailyQuestManager::InCity() const { return sceneName == kCityScene; }

std::string DailyQuestManager::StateKey(std::string_view zone, std::string_view kind) const {
  // For user "ann", zone "seoul" and kind "A" the key is "ann_seoul_DailyMissionTypeA". Changing
  // this form would orphan the states already stored.
  return ServerManager::Inst()->loginedUserInfo.username + "_" + std::string(zone) + "_DailyMissionType" +
         std::string(kind);
}

void DailyQuestManager::CheckDate() {
  const std::string key = ServerManager::Inst()->loginedUserInfo.username + "_DailyQuestDate";
  const int stored = LocalSettings::GetInt(key, missions::kFirstDate);
  const int today = missions::DateNumber(Calendar::Local());
  // A stored date later than today also returns here, so setting the clock back does not reset the
  // missions. A user without a stored date starts from kFirstDate.
  if (stored >= today) return;
  LocalSettings::SetInt(key, today);
  ResetMissionEnableState();
  OnDailyUpdated();
}

void DailyQuestManager::ResetMissionEnableState() {
  // Both cities are reset, whichever is loaded, because the stored date is per user and not per
  // zone: a later check on the same day would not come back for the other one.
  for (const char* zone : {"seoul", "busan"}) {
    for (const char* kind : kKinds) LocalSettings::SetInt(StateKey(zone, kind), missions::kNotDrawn);
  }
}

void DailyQuestManager::ResetQuest() {
  ResetMissionEnableState();
  OnDailyUpdated();
  // Without a mission file there is nothing to draw from.
  if (!dailyQuestList) return;
  // RegisterQuest appends to this list, and the rows show its first entries. Without the clearing,
  // the old missions would stay on screen and the new ones would end up behind them.
  currentQuestList.clear();
  InitQuest();
}

int DailyQuestManager::GetMissionEnableState(std::string_view kind) const {
  return LocalSettings::GetInt(StateKey(zoneName, kind), missions::kNotDrawn);
}

void DailyQuestManager::SetMissionEnableState(std::string_view kind, int value) {
  LocalSettings::SetInt(StateKey(zoneName, kind), value);
}

void DailyQuestManager::OnZoneLoaded(const VornZone& zone) { Init(zone.data.name); }

void DailyQuestManager::Init(const std::string& name) {
  const char* path = nullptr;
  if (name == "seoul") {
    if (seoul) seoul->SetActive(true);
    path = "/dailyQuestSeoulVer2.json";
  } else if (name == "busan") {
    if (busan) busan->SetActive(true);
    path = "/dailyQuestBusan.json";
  } else {
    return;
  }
  // Set before the download is asked for, because its answer leads to InitQuest, which builds the
  // state keys from this name. An unknown zone has returned by now and leaves the former name in
  // place.
  zoneName = name;
  ServerManager::Inst()->DownloadDailyQuestList(path, {*this, &DailyQuestManager::TakeMissionFile});
}

void DailyQuestManager::TakeMissionFile(const VornDailyQuest& file) {
  if (!missions::IsUsable(file)) {
    Log::Warning("The missions of {} are left out: a kind has fewer than two entries", zoneName);
    return;
  }
  dailyQuestList = file;
  InitQuest();
}

void DailyQuestManager::InitQuest() {
  if (!dailyQuestList) return;
  UserDailyQuest record;
  for (const char* kind : kKinds) {
    const int count = static_cast<int>(missions::KindList(*dailyQuestList, kind).size());
    std::optional<int> redraw;
    // Resolve turns the stored state into an entry for the record. When it fills `redraw`, that
    // value is stored, so the next setup starts from it instead of from the old state.
    record.data.push_back(missions::Resolve(kind, GetMissionEnableState(kind), count, Random(), redraw));
    if (redraw) SetMissionEnableState(kind, *redraw);
  }
  RegisterQuest(record);
}

void DailyQuestManager::RegisterQuest(const UserDailyQuest& record) {
  userQuestList = record;
  for (const UserDailyQuestFormat& entry : record.data) {
    const auto& list = missions::KindList(*dailyQuestList, entry.type);
    // A skipped entry leaves no gap: if kind "B" is left out, "C" moves up to row 1. A row number
    // is therefore a position in currentQuestList, not a kind.
    if (entry.index < 0 || entry.index >= std::ssize(list)) continue;
    currentQuestList.emplace_back(list[entry.index], entry.isCompleted);
  }
  DisplayProgress();
  CreateTresureObject();
}

void DailyQuestManager::CheckQuest(const std::string& type, int questType, const std::string& target) {
  for (VornDailyQuestFormatClient& mission : currentQuestList) {
    // One event can advance several missions. Progress stops at the end point: with an end point
    // of 3, the third match makes the mission claimable and a fourth changes nothing.
    if (!missions::Matches(mission, type, questType, target) || mission.progress >= mission.endPoint) continue;
    ++mission.progress;
    DisplayProgress();
  }
}

void DailyQuestManager::Paint(int row, RowState state, const std::string& text, Color accent) {
  // An unfinished row is white with a grey button, a claimable one has the accent on both, and a
  // completed one is grey on both and struck through. The widgets are optional, so each is tested
  // by itself.
  const Color rowColour = state == RowState::Completed ? disableColor : state == RowState::Ready ? accent : kWhite;
  const Color buttonColour = state == RowState::Ready ? accent : disableColor;
  if (questImage[row]) questImage[row]->color = rowColour;
  if (rewardImage[row]) rewardImage[row]->color = buttonColour;
  if (questText[row]) {
    questText[row]->text = text;
    questText[row]->strikethrough = state == RowState::Completed;
  }
  if (rewardText[row]) rewardText[row]->text = missions::ButtonLabel(state);
}

void DailyQuestManager::DisplayProgress() {
  bool anyReady = false;
  // Rows past the end of the list are not repainted and keep what they showed.
  for (int i = 0; i < std::min<int>(kRows, std::ssize(currentQuestList)); ++i) {
    const VornDailyQuestFormatClient& mission = currentQuestList[i];
    const RowState state = missions::StateOf(mission);
    anyReady |= state == RowState::Ready;
    Paint(i, state, missions::RowText(mission), highlightColor);
  }
  // Only the mission rows count here; a claimable quest-master row does not switch the alert on.
  if (alert) alert->SetActive(anyReady);
}

void DailyQuestManager::CreateTresureObject() {
  // The reference must be bound to some list at once, so an unknown zone takes Seoul's here and is
  // turned away on the next line.
  auto& treasures = zoneName == "seoul"   ? tresureObjectSeoul
                    : zoneName == "busan" ? tresureObjectBusan
                                          : tresureObjectSeoul;
  if ((zoneName != "seoul" && zoneName != "busan") || treasures.empty()) return;
  // The two draws are independent and may pick the same treasure, so a setup can bring out one
  // instead of two.
  for (int draw = 0; draw < 2; ++draw) {
    const Ref<Object>& treasure = treasures[Random().Range(0, static_cast<int>(treasures.size()))];
    if (treasure) treasure->SetActive(true);
  }
}

void DailyQuestManager::Btn_GetReweard(int row) {
  hud::PlayEffect(kClaimSound);
  GetReward(row);
}

void DailyQuestManager::GetReward(int row) {
  // A row without a mission (no file, another city) has nothing to claim.
  if (row < 0 || row >= std::ssize(currentQuestList)) return;
  VornDailyQuestFormatClient& mission = currentQuestList[row];
  if (mission.isCompleted || mission.progress < mission.endPoint) return;
  // Marked before anything is granted, so a second tap on the row stops at the test above and
  // earns no second reward.
  mission.isCompleted = true;
  CompleteQuest(mission);
}

void DailyQuestManager::CompleteQuest(VornDailyQuestFormatClient& mission) {
  for (UserDailyQuestFormat& entry : userQuestList.data) {
    // The kinds are distinct within the record, so the first match is the only one. Storing
    // kCompletedToday lets the claim outlive this object, whose progress does not.
    if (entry.type != mission.type) continue;
    entry.isCompleted = true;
    SetMissionEnableState(entry.type, missions::kCompletedToday);
    break;
  }
  GetReward(mission.reward);
  DisplayProgress();
}

void DailyQuestManager::GrantPotion() {
  // The index is drawn once and captured, so the popup names the very potion that was asked for.
  const int potion = Random().Range(0, static_cast<int>(Potions().size()));
  ShopManager::Inst()->GetProductItemByID(buildSettings.potionProductIds[potion],
                                          {*this, [potion] {
                                             const Potion& won = Potions()[potion];
                                             hud::ShowItem({won.message.Get(), kPotionCaption.Get()},
                                                           Resources<Sprite>::Load(won.picture), false);
                                           }});
}

void DailyQuestManager::GetReward(const std::string& reward) {
  ShopManager& shop = *ShopManager::Inst();
  // Any reward text other than "gift" leads to a potion.
  if (reward == "gift") {
    const int32_t code = giftIDList[Random().Range(0, static_cast<int>(giftIDList.size()))];
    // A code that the catalogue lacks is not read: the grant below fails with the shop's alert.
    if (const VornProductClient* product = shop.GetProductItemByCode(code)) {
      // Texts and picture path are copied now, so the callback does not depend on the catalogue's
      // pointer when the answer comes.
      const VornUIPopUp::Texts texts = PrizeTexts(product);
      const std::string picture = product->resourcesPath;
      shop.GetProductItem(code, {*this, [texts, picture] {
                                   hud::ShowItem(texts, Resources<Sprite>::Load(picture), false);
                                   hud::PlayEffect(kRewardSound);
                                 }});
    } else {
      shop.GetProductItem(code, {});
    }
  } else {
    GrantPotion();
  }
  // The stamp comes on top of the reward until the goal is reached. With one stamp missing, this
  // claim still earns it, and the next finds the goal met and adds none. The grant's answer
  // repaints the quest-master row.
  if (QuestCounters() < missions::kQuestMasterGoal) {
    shop.GetProductItem(kStampCode, {*this, &DailyQuestManager::DisplayTotalProgress});
  }
}

int DailyQuestManager::QuestCounters() const {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return 0;
  return static_cast<int>(std::ranges::count_if(
      inventory->vornBags, [](const auto& bag) { return bag && bag->ItemInfomation().productCode == kStampCode; }));
}

bool DailyQuestManager::OwnsBoard() const {
  const auto inventory = VornInventory::InstIfAny();
  if (!inventory) return false;
  return std::ranges::any_of(inventory->vornVehicles, [](const auto& vehicle) {
    // An empty slot counts as code 0, which matches neither board.
    const int32_t code = vehicle ? vehicle->ItemInfomation().productCode : 0;
    return code == kBoardCode || code == kSecondBoardCode;
  });
}

void DailyQuestManager::DisplayTotalProgress() {
  const int counters = QuestCounters();
  const bool owned = OwnsBoard();
  // Ownership is tested first, so the row stays completed however many stamps are held.
  const RowState state = owned                                    ? RowState::Completed
                         : counters >= missions::kQuestMasterGoal ? RowState::Ready
                                                                  : RowState::InProgress;
  // A finished row shows the goal itself: an owner with fewer stamps, or a player with more, still
  // reads the full count.
  const int shown = state == RowState::InProgress ? counters : missions::kQuestMasterGoal;
  Paint(kQuestMasterRow, state, missions::QuestMasterText(shown), highlightColorTotal);
}

void DailyQuestManager::Btn_GetTotalReweard() {
  hud::PlayEffect(kClaimSound);
  GetTotalReward();
}

void DailyQuestManager::GetTotalReward() {
  // One board grant at a time: a second tap before the answer would grant a second board.
  if (boardGrantPending || OwnsBoard() || QuestCounters() < missions::kQuestMasterGoal) return;
  ShopManager& shop = *ShopManager::Inst();
  // The catalogue is needed only for the popup. If it lacks the board, the grant is still asked
  // for, and the popup has no name and no picture.
  const VornProductClient* product = shop.GetProductItemByCode(kBoardCode);
  const VornUIPopUp::Texts texts = PrizeTexts(product);
  const std::string picture = product ? product->resourcesPath : std::string();
  boardGrantPending = true;
  shop.GetBoard({*this, [this, texts, picture] {
                   boardGrantPending = false;
                   hud::ShowItem(texts, picture.empty() ? nullptr : Resources<Sprite>::Load(picture), true);
                   hud::PlayEffect(kRewardSound);
                   // Repaints the row from the inventory, which turns it to completed once the
                   // board is found there.
                   DisplayTotalProgress();
                 }});
}

}  // namespace vorn
