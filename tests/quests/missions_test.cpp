/*
 * Covers the daily missions from the pure rules up to the manager that loads, shows, advances and
 * pays them. A number kept in the local settings for each user, city and kind says which entry was
 * drawn or that it was claimed today, and both the rules and the manager work from it. Init
 * fetches the mission file and fills the rows, quest events raise their progress, and a claim
 * stores the completed state and asks for the grants. A new day clears the stored numbers. The
 * last tests follow the stamps that add up to the board.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "platform/storage/local_settings.h"
#include "quest_fixture.h"
#include "quests/daily_quest_manager.h"
#include "quests/mission_rules.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// The target goes into the titles too, so a row's text tells which entry it shows. An end point of
// 0 makes an entry that counts nothing.
VornDailyQuestFormat Entry(const std::string& type, int questType, const std::string& target, int endPoint = 1,
                           const std::string& reward = "gift") {
  return {.type = type,
          .titleKr = "제목" + target,
          .titleEn = "Title " + target,
          .descriptionKr = "설명",
          .descriptionEn = "Text",
          .questType = questType,
          .target = target,
          .reward = reward,
          .endPoint = endPoint};
}

// A stored -2 means completed and shows entry 0, -1 means not drawn yet, and 1 up to the count
// less one names an entry. Anything else is damaged: with five entries, 5 is one past the last,
// and 0 would name the entry that is never drawn.
TEST(MissionRules, EachStoredStateShowsItsEntryAndADamagedOneIsDrawnAnew) {
  struct Case {
    int stored, count;
    int index;
    bool completed;
    bool redrawn;
  };
  // Entry 0 is never drawn, so a list of two always draws entry 1.
  const Case cases[] = {{-2, 5, 0, true, false},   {-1, 2, 1, false, true}, {3, 5, 3, false, false},
                        {5, 5, -1, false, true},   {0, 2, 1, false, true},  {-3, 2, 1, false, true},
                        {-100, 5, -1, false, true}};
  // The fixed seed makes the draws the same on every run.
  RandomSource random(3);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.stored);
    std::optional<int> redraw;
    const UserDailyQuestFormat entry = missions::Resolve("B", test.stored, test.count, random, redraw);
    EXPECT_EQ(entry.type, "B");
    EXPECT_EQ(entry.isCompleted, test.completed);
    EXPECT_EQ(redraw.has_value(), test.redrawn);
    // An index of -1 in the table marks a draw among several entries. Its result isn't fixed, so
    // the range check below has to do.
    if (test.index >= 0) EXPECT_EQ(entry.index, test.index);
    EXPECT_TRUE(entry.isCompleted || (entry.index >= 1 && entry.index < test.count));
    // The redraw value is what the caller must store. If it differed from the entry shown, the
    // next start would show another mission.
    if (redraw) EXPECT_EQ(*redraw, entry.index);
  }
}

TEST(MissionRules, AnEmptyEventTargetCountsForAnyMissionAndAnyOtherOnlyForItsOwn) {
  const VornDailyQuestFormatClient donut(Entry("C", 4, "donut"), false), any(Entry("C", 4, ""), false);
  EXPECT_TRUE(missions::Matches(donut, "C", 4, ""));
  EXPECT_TRUE(missions::Matches(donut, "C", 4, "donut"));
  EXPECT_FALSE(missions::Matches(donut, "C", 4, "icecream"));
  // The rule works one way: an event without a target fits any mission, but a mission without a
  // target isn't met by an event that names one.
  EXPECT_FALSE(missions::Matches(any, "C", 4, "icecream"));
  EXPECT_FALSE(missions::Matches(donut, "C", 3, ""));
  EXPECT_FALSE(missions::Matches(donut, "B", 4, ""));
  // Targets are compared with regard to case.
  EXPECT_FALSE(missions::Matches(donut, "C", 4, "Donut"));
}

TEST(MissionRules, RowsCountOnlyWhatHasAnEndAndTheDateReadsAsItsDigits) {
  Language::Set(Language::kEnglish);
  VornDailyQuestFormatClient jumps(Entry("C", 3, "", 10), false);
  // 5 of 10 is still in progress. The entry with end point 0 below shows no count, which leaves
  // the space at the end of its text.
  jumps.progress = 5;
  EXPECT_EQ(missions::RowText(jumps), "[Title ] Text (5 / 10)");
  EXPECT_EQ(missions::StateOf(jumps), missions::RowState::InProgress);
  EXPECT_EQ(missions::RowText(VornDailyQuestFormatClient(Entry("C", 0, "", 0), true)), "[Title ] Text ");
  EXPECT_EQ(missions::ButtonLabel(missions::RowState::InProgress), "In progress");
  Language::Set(Language::kKorean);
  EXPECT_EQ(missions::ButtonLabel(missions::RowState::InProgress), "진행중");
  EXPECT_EQ(missions::QuestMasterText(7), "[퀘스트 마스터] 퀠마린 퀘스트 100개 완료 (7 / 100)");
  // Month and day take two digits each, so 9 becomes 09: 2026 * 10000 + 12 * 100 + 9. Later dates
  // therefore give larger numbers and can be compared as integers.
  EXPECT_EQ(missions::DateNumber({.year = 2026, .month = 12, .day = 9}), 20261209);
}

class Missions : public QuestTest {
 protected:
  // Entry 0 of each kind has the end point 0. Kind C holds just two entries, so its draw is always
  // entry 1. Storing 2 for kind B selects the entry that needs two events.
  static std::string File(int entriesOfA = 3) {
    VornDailyQuest file;
    for (int i = 0; i < entriesOfA; ++i) file.typeA.push_back(Entry("A", 0, "treasure", i == 0 ? 0 : i, "potion"));
    file.typeB = {Entry("B", 0, "", 0), Entry("B", 2, "1"), Entry("B", 2, "1", 2)};
    file.typeC = {Entry("C", 0, "", 0), Entry("C", 3, "", 10)};
    return DumpJson(file);
  }
  static std::string Key(const std::string& kind) { return "mina_seoul_DailyMissionType" + kind; }

  DailyQuestManager& Start(const std::string& file = File()) {
    listener.Answer("/StreamingAssets/dailyQuestSeoulVer2.json", {.body = file});
    DailyQuestManager& made = Make<DailyQuestManager>([](DailyQuestManager& manager) {
      manager.sceneName = kCityScene;
      // Three rows show the kinds A, B and C, and row 3 shows the quest master's stamps.
      for (int row = 0; row < 4; ++row) {
        manager.questText[row] = Object::Create("Text").Add<Label>();
        manager.rewardText[row] = Object::Create("Button").Add<Label>();
      }
      manager.alert = Object::Create("Badge");
      manager.seoul = Object::Create("Seoul");
      manager.seoul->SetActive(false);
    });
    made.Init("seoul");
    // The mission file arrives as an answer to a request, so the rows are filled only after this.
    Settle();
    return made;
  }

  VornInventory& inventory = LoadInventory(Owned(0));
};

TEST_F(Missions, AnEventMovesEveryMatchingRowUpToItsEndAndAClaimStrikesItThroughAndPays) {
  LocalSettings::SetInt(Key("B"), 2);
  DailyQuestManager& manager = Start();
  ASSERT_EQ(manager.currentQuestList.size(), 3u);
  EXPECT_TRUE(manager.seoul->ActiveSelf());
  // Nothing was stored for A and C, so both were drawn and saved. A may be 1 or 2, while C can
  // only be 1.
  EXPECT_GE(LocalSettings::GetInt(Key("A")), 1);
  EXPECT_EQ(LocalSettings::GetInt(Key("C")), 1);
  EXPECT_FALSE(manager.alert->ActiveSelf());

  // Three events against an end point of 2 show that the surplus is dropped.
  for (int i = 0; i < 3; ++i) DailyQuestManager::OnQuestUpdate("B", 2, "1");
  EXPECT_EQ(manager.currentQuestList[1].progress, 2) << "progress stops at the end point";
  EXPECT_TRUE(manager.alert->ActiveSelf());
  EXPECT_EQ(manager.questText[1]->text, "[제목1] 설명 (2 / 2)");
  EXPECT_EQ(manager.rewardText[1]->text, "완료");
  DailyQuestManager::OnQuestUpdate("C", 3, "anything");
  EXPECT_EQ(manager.currentQuestList[2].progress, 0) << "only the event's empty target is a wildcard";
  DailyQuestManager::OnQuestUpdate("C", 3, "");
  EXPECT_EQ(manager.currentQuestList[2].progress, 1);

  // Row 2 stands at 1 of 10 and isn't ready, so its tap must do nothing. Row 1 is tapped twice and
  // may pay just once, before any grant has been answered.
  manager.Btn_GetReweard(2);
  manager.Btn_GetReweard(1);
  manager.Btn_GetReweard(1);
  EXPECT_TRUE(manager.currentQuestList[1].isCompleted);
  EXPECT_TRUE(manager.questText[1]->strikethrough);
  EXPECT_FALSE(manager.questText[2]->strikethrough) << "a row that is not ready is not claimed";
  EXPECT_EQ(LocalSettings::GetInt(Key("B")), missions::kCompletedToday);
  // The badge goes out because the only row that was ready has been claimed.
  EXPECT_FALSE(manager.alert->ActiveSelf());
  Settle();
  // One gift and one stamp for the one claim. The two are asked for at once, so they may arrive in either order.
  EXPECT_THAT(GrantsAskedFor(), testing::UnorderedElementsAre(testing::StartsWith("p30100"), "p29177"));
}

TEST_F(Missions, ADayLaterTheClaimedKindShowsItsFirstEntryStruckThroughAndTheOthersKeepTheirDraws) {
  LocalSettings::SetInt(Key("A"), missions::kCompletedToday);
  LocalSettings::SetInt(Key("B"), 2);
  DailyQuestManager& manager = Start();
  EXPECT_TRUE(manager.currentQuestList[0].isCompleted);
  EXPECT_TRUE(manager.questText[0]->strikethrough);
  // A completed kind shows entry 0, whose end point is 0, so no count follows the text.
  EXPECT_EQ(manager.questText[0]->text, "[제목treasure] 설명 ");
  EXPECT_EQ(manager.currentQuestList[1].endPoint, 2);
  // Asking for the reward of a row that was already claimed must send no grant.
  manager.GetReward(0);
  Settle();
  EXPECT_TRUE(GrantsAskedFor().empty());
}

TEST_F(Missions, DamagedStatesAreDrawnAnewAndAFileWithTooFewEntriesSetsNothingUp) {
  // Each number is invalid in its own way: 0 is the entry that is never drawn, -7 is no known
  // state, and 99 lies past the end of the list.
  LocalSettings::SetInt(Key("A"), 0);
  LocalSettings::SetInt(Key("B"), -7);
  LocalSettings::SetInt(Key("C"), 99);
  DailyQuestManager& manager = Start();
  for (const char* kind : {"A", "B", "C"}) EXPECT_GE(LocalSettings::GetInt(Key(kind)), 1) << kind;
  EXPECT_FALSE(manager.currentQuestList[0].isCompleted);

  // With one entry of kind A there is nothing left to draw, as entry 0 is excluded. The whole list
  // then stays empty, although B and C have enough entries.
  DailyQuestManager& empty = Start(File(1));
  EXPECT_TRUE(empty.currentQuestList.empty());
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("fewer than two")));
  int resets = 0;
  empty.OnDailyUpdated.Connect(*this, [&] { ++resets; });
  empty.GetReward(0);
  // A reset works without any missions loaded. It also clears the numbers stored for the other
  // city, which this manager never opened.
  empty.ResetQuest();
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(empty.currentQuestList.empty());
  EXPECT_EQ(LocalSettings::GetInt(Key("A")), missions::kNotDrawn);
  EXPECT_EQ(LocalSettings::GetInt("mina_busan_DailyMissionTypeC"), missions::kNotDrawn);
}

TEST_F(Missions, TheDateCheckResetsOnlyOnANewDay) {
  const int today = missions::DateNumber(Calendar::Local());
  DailyQuestManager& manager = Make<DailyQuestManager>([](DailyQuestManager& made) { made.sceneName = kTitleScene; });
  // No date is stored yet, so the check made during this step counts as a new day.
  Step();
  EXPECT_EQ(LocalSettings::GetInt("mina_DailyQuestDate"), today) << "the first check of a day resets";
  int resets = 0;
  manager.OnDailyUpdated.Connect(*this, [&] { ++resets; });
  // A stored date equal to today or ahead of it, as after the clock was set back, must leave the
  // draws alone.
  for (const int stored : {today, today + 1}) {
    LocalSettings::SetInt(Key("A"), 3);
    LocalSettings::SetInt("mina_DailyQuestDate", stored);
    manager.CheckDate();
    EXPECT_EQ(LocalSettings::GetInt(Key("A")), 3);
  }
  // One less than today is enough for an earlier date. On the first of a month it isn't a real
  // date, but it still compares as smaller.
  LocalSettings::SetInt("mina_DailyQuestDate", today - 1);
  manager.CheckDate();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(LocalSettings::GetInt(Key("A")), missions::kNotDrawn);
  EXPECT_EQ(LocalSettings::GetInt("mina_DailyQuestDate"), today);
}

class QuestMaster : public QuestTest {
 protected:
  // Only row 3 is wired, as these tests never load the daily missions.
  DailyQuestManager& Manager() {
    return Make<DailyQuestManager>([](DailyQuestManager& manager) {
      manager.sceneName = kCityScene;
      manager.questText[3] = Object::Create("Text").Add<Label>();
      manager.rewardText[3] = Object::Create("Button").Add<Label>();
    });
  }
};

TEST_F(QuestMaster, NinetyNineStampsEarnTheHundredthAndAHundredGrantOneBoardForTwoQuickTaps) {
  LoadInventory(Owned(99));
  DailyQuestManager& manager = Manager();
  manager.DisplayTotalProgress();
  EXPECT_EQ(manager.questText[3]->text, "[퀘스트 마스터] 퀠마린 퀘스트 100개 완료 (99 / 100)");
  // With 99 stamps this must send nothing. The count of two grants further down would otherwise be
  // three.
  manager.GetTotalReward();
  listener.Answer(kGrant, {.body = Granted("p29177")});
  // A reward brings a stamp with it as long as fewer than a hundred are owned, so this one asks
  // for two grants.
  manager.GetReward("potion");
  Settle();
  // The stand-in back end answers every grant with a stamp.
  EXPECT_GE(manager.QuestCounters(), 100);
  EXPECT_EQ(manager.rewardText[3]->text, "완료");
  EXPECT_EQ(GrantsAskedFor().size(), 2u) << "a potion and the hundredth stamp";

  manager.GetReward("potion");
  Settle();
  EXPECT_EQ(GrantsAskedFor().size(), 1u) << "no stamp beyond the hundredth";

  listener.Answer(kGrant, {.body = Granted("p17801")});
  manager.GetTotalReward();
  // The second tap comes before the first has been answered. Ownership can't be known yet, so the
  // open request itself has to block it.
  manager.GetTotalReward();
  Settle();
  EXPECT_THAT(GrantsAskedFor(), ElementsAre(buildSettings.boardProductId));
  EXPECT_TRUE(manager.OwnsBoard());
  EXPECT_TRUE(manager.questText[3]->strikethrough);
  EXPECT_EQ(manager.questText[3]->text, "[퀘스트 마스터] 퀠마린 퀘스트 100개 완료 (100 / 100)");
  // Now the board is owned, and that alone must stop another grant.
  manager.GetTotalReward();
  Settle();
  EXPECT_TRUE(GrantsAskedFor().empty());
}

TEST_F(QuestMaster, TheSecondBoardCountsAsOwned) {
  // Just three stamps are owned, along with the other board. Ownership outweighs the count, so the
  // row reads as full.
  LoadInventory(Owned(3, 0, 17802));
  DailyQuestManager& manager = Manager();
  manager.DisplayTotalProgress();
  EXPECT_TRUE(manager.questText[3]->strikethrough);
  EXPECT_THAT(manager.questText[3]->text, testing::HasSubstr("(100 / 100)"));
}

}  // namespace
}  // namespace vorn
