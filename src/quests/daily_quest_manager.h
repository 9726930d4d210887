#pragma once

#include <array>

#include "backend/records/quest.h"
#include "core/game_events.h"
#include "core/singleton.h"
#include "platform/math/color.h"
#include "platform/widgets/graphic.h"
#include "quests/mission_rules.h"

namespace vorn {

struct VornZone;
class DailyQuestObject;

/// The three daily missions of a city, one of each kind "A", "B" and "C", and the quest-master row beneath them.
/// The rest of the game reports what the player does through OnQuestUpdate; every shown mission that it matches moves
/// one step. Only the drawn entries and today's completed kinds are stored, per user and zone; progress lives in
/// memory. In the city it sets itself up when the zone loads; anywhere else its start runs the date check, which
/// resets the stored states on the first check of a new day.
class DailyQuestManager : public Manager<DailyQuestManager> {
 public:
  static constexpr std::array<const char*, 3> kKinds = {"A", "B", "C"};
  static constexpr int kRows = 3, kQuestMasterRow = 3;
  static constexpr int32_t kStampCode = 29177, kBoardCode = 17801, kSecondBoardCode = 17802;
  static constexpr int kRewardSound = 5, kClaimSound = 12;

  static inline auto& OnQuestUpdate = GameEvents::OnQuestUpdate;
  /// After every reset of the stored states.
  Signal<> OnDailyUpdated;

  UserDailyQuest userQuestList;
  std::vector<VornDailyQuestFormatClient> currentQuestList;
  /// The zone's mission file, once one that can be used has come.
  std::optional<VornDailyQuest> dailyQuestList;

  /// Shown while some row can be claimed.
  Ref<Object> alert;
  /// Rows 0 to 2 are the missions, row 3 the quest master.
  std::array<Ref<Label>, 4> questText, rewardText;
  std::array<Ref<Picture>, 4> questImage, rewardImage;
  Color highlightColor = Color::Hex(0xF59189);
  Color disableColor = Color::Hex(0xCCCCCC);
  Color highlightColorTotal = Color::Hex(0xF5A5FF);

  Ref<Object> seoul, busan;
  std::vector<Ref<Object>> tresureObjectSeoul, tresureObjectBusan;
  std::vector<int32_t> giftIDList = {301001, 301002, 301003, 301004, 301005, 301006};
  /// The scene it belongs to; empty takes the one loaded when it is made.
  std::string sceneName;

  void CheckQuest(const std::string& type, int questType, const std::string& target);
  void CheckDate();
  void ResetMissionEnableState();
  /// A control's: resets the stored states and sets the missions up again, when a mission file has come.
  void ResetQuest();
  int GetMissionEnableState(std::string_view kind) const;
  void SetMissionEnableState(std::string_view kind, int value);

  void OnZoneLoaded(const VornZone& zone);
  void Init(const std::string& zoneName);
  /// Takes a downloaded mission file; one that cannot be used is logged and sets nothing up.
  void TakeMissionFile(const VornDailyQuest& file);
  void InitQuest();
  void RegisterQuest(const UserDailyQuest& record);
  void DisplayProgress();
  void CreateTresureObject();

  void Btn_GetReweard(int row);
  void GetReward(int row);
  void CompleteQuest(VornDailyQuestFormatClient& mission);
  void GetReward(const std::string& reward);
  /// A random potion, with its popup once granted. Also what a touched treasure of kind "A" gives.
  void GrantPotion();
  void DisplayTotalProgress();
  void Btn_GetTotalReweard();
  void GetTotalReward();

  /// The stamps held: items, not units.
  int QuestCounters() const;
  bool OwnsBoard() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::string StateKey(std::string_view zone, std::string_view kind) const;
  bool InCity() const;
  void Paint(int row, missions::RowState state, const std::string& text, Color accent);

  std::string zoneName;
  bool boardGrantPending = false;
};

}  // namespace vorn
