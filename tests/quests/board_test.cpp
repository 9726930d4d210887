/*
 * Checks the quest text and pair rules on their own, then the quest board against a quest file on
 * disk and scripted back-end answers. Opening the board builds its cards from the file, or from
 * the catalogue when there is none. A claim checks the conditions, asks the back end to pay and
 * writes the file back, so the tests look at cards, requests and file together. Settle lets
 * pending work finish, and TakeRequests empties the record so that the next count starts at zero.
 */
#include <gmock/gmock.h>

#include "quest_fixture.h"
#include "quests/quest_board.h"
#include "quests/quest_rules.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// Field names are matched whatever their case, as "key" and "VALUE" show. Refused are a missing
// value, a key that isn't text, a number given as text, 4294967296 (2 to the power 32, one more
// than 32 bits hold), an array and null.
TEST(QuestRules, OnlyATextKeyWithA32BitNumberIsAPair) {
  EXPECT_EQ(quests::ReadPair(Json::Parse(R"({"key":"토지 구매","VALUE":2})"))->value, 2);
  for (const char* text : {R"({"Key":"a"})", R"({"Key":1,"Value":2})", R"({"Key":"a","Value":"2"})",
                           R"({"Key":"a","Value":4294967296})", R"(["Key","Value"])", "null"}) {
    EXPECT_FALSE(quests::ReadPair(Json::Parse(text))) << text;
  }
  EXPECT_FALSE(quests::CountOf("출석 체크"));
  // The description opens the text when nothing is written yet. Otherwise the condition is added
  // after a comma and the description is left out. Counts aren't capped, so 2 of 1 reads (2/1).
  EXPECT_EQ(quests::WithProgress("", "설명", "토지 구매", 2, 1), "설명\n토지 구매:(2/1)");
  EXPECT_EQ(quests::WithProgress("이미", "설명", "건축물 제작", 0, 3), "이미,건축물 제작:(0/3)");
}

class QuestBoard : public QuestTest {
 protected:
  QuestBoard() {
    MakeHud();
    // The settings are shared by the whole program, so the destructor clears the folder again for
    // the tests that follow.
    buildSettings.questFolder = (dataFolder / "quests").string();
  }
  ~QuestBoard() override { buildSettings.questFolder.clear(); }

  QuestManager& Board() {
    return Make<QuestManager>([](QuestManager& board) {
      board.RootContent = Object::Create("Cards");
      // A template is a name and a function that fills a fresh object. The reward icon's template
      // sits inside the card's, so each card gets its own.
      board.Content = {"Card", [](Object& root) {
                         auto& card = root.Add<QuestViewer>();
                         card.questName = root.AddChild("Name").Add<Label>();
                         card.questDescription = root.AddChild("Description").Add<Label>();
                         card.succeed = root.AddChild("Claim").Add<Button>();
                         card.RewardImageRoot = root.AddChild("Rewards");
                         card.RewardImage = {"Reward", [](Object& icon) {
                                               auto& viewer = icon.Add<RewardViewer>();
                                               viewer.rewardImage = icon.Add<Picture>();
                                               viewer.rewardValue = icon.AddChild("Value").Add<Label>();
                                             }};
                       }};
    });
  }
  static QuestViewer& Card(QuestManager& board, int index) { return *board.QuestViewerList[index]->Get<QuestViewer>(); }
  static Path File() { return ServerManager::QuestFilePath("me"); }
  // The numbers are picked to meet some quests and miss others: one like given, visit counts of 2
  // and 3 that add up to 5, and no rented land. The cards then read (1/1), (5/3) and (0/1).
  void AnswerCounts() {
    listener.Answer("/api/v2/my-account/liked-voxel-object-data", {.body = R"({"count":1})"});
    listener.Answer("/api/v2/user/me/voxel-object-data/ids", {.body = R"(["b1","b2"])"});
    listener.Answer("/api/v2/voxel-object-datum/b1/visitCount", {.body = R"({"count":2})"});
    listener.Answer("/api/v2/voxel-object-datum/b2/visitCount", {.body = R"({"count":3})"});
    listener.Answer("/api/v2/user/me/block-information-rentalships", {.body = "[]"});
    listener.Answer("/api/v2/user/me/voxel-object-data/published-status", {.body = "[{}]"});
    listener.Answer("/internal/leviticus/transaction/money-to-user", {.body = R"({"vornCoin":100})"});
  }
};

TEST_F(QuestBoard, AFirstFileComesFromTheCatalogueAndAMetQuestPaysOnceAndStaysDoneAfterARestart) {
  AnswerCounts();
  {
    QuestManager& board = Board();
    // Opening the panel twice must not add the quests a second time, which would make sixteen.
    board.foldPanel(true);
    Settle();
    board.foldPanel(true);
    Settle();
    ASSERT_TRUE(std::filesystem::exists(File()));
    ASSERT_EQ(board.AllQuests.size(), 8u) << "filled once";
    EXPECT_EQ(Card(board, 0).questName->text, "첫 좋아요");
    EXPECT_EQ(Card(board, 0).questDescription->text, "마음에 드는 건물에 좋아요를 눌러 보세요.\n좋아요 주기:(1/1)");
    EXPECT_THAT(Card(board, 1).questDescription->text, testing::EndsWith("좋아요 받기:(5/3)"));
    EXPECT_THAT(Card(board, 2).questDescription->text, testing::EndsWith("토지 구매:(0/1)"));
    // Drops the requests made to count progress, so that only payments remain to be counted below.
    listener.TakeRequests();

    // This quest stands at 0 of 1, so the claim ends in an alert. The single request counted below
    // shows that it paid nothing.
    Card(board, 2).Claim();
    EXPECT_THAT(Alerts(), testing::Contains("퀘스트 완료 조건을 충족하지 못했습니다."));
    Card(board, 0).Claim();
    // The second claim comes before the first has been answered, so the guard against paying twice
    // can't wait for the answer.
    Card(board, 0).Claim();
    Settle();
    const auto requests = listener.TakeRequests();
    ASSERT_EQ(requests.size(), 1u) << "a second tap pays nothing more";
    EXPECT_THAT(requests[0].body, testing::HasSubstr("vornCoin=100"));
    EXPECT_THAT(Alerts(), testing::Contains("첫 좋아요 퀘스트가 완료되어 100 Vc가 지급됩니다."));
    EXPECT_FALSE(Card(board, 0).succeed->object.ActiveSelf());
    EXPECT_EQ(board.SucceedQuests.size(), 1u);

    // A quest whose only condition is of another key is met at once.
    Card(board, 6).Claim();
    Settle();
    EXPECT_EQ(board.SucceedQuests.size(), 2u);
    // Destroying the board drops all it holds in memory. What the next board shows must come from
    // the file.
    board.object.DestroyNow();
  }
  const UserQuestInfo saved = ParseJson<UserQuestInfo>(AsText(*ReadFile(File())));
  EXPECT_FALSE(saved._id);
  ASSERT_EQ(saved.succeedList.size(), 2u);
  EXPECT_EQ(saved.succeedList[0].name, "첫 좋아요");
  // Two of the eight quests were claimed, which leaves six.
  EXPECT_EQ(saved.unresolvedList.size(), 6u);

  QuestManager& again = Board();
  again.MakeQuestList();
  Settle();
  ASSERT_EQ(again.AllQuests.size(), 8u);
  EXPECT_TRUE(again.AllQuests[0]->succeed);
  EXPECT_FALSE(Card(again, 0).succeed->object.ActiveSelf()) << "a done quest has no claim button";
  listener.TakeRequests();
  Card(again, 0).Claim();
  Settle();
  EXPECT_TRUE(listener.TakeRequests().empty());
}

TEST_F(QuestBoard, NullsAndPairsThatAreNoPairsGoBackAsTheyWereRead) {
  // Neither condition is a real pair: one lacks its value and the other is a bare number. They
  // can't hold the claim back. Of the two rewards, "ten" is text, so only the 5 can be paid.
  const std::string quest =
      R"({"_id":null,"name":null,"repeatable":false,"conditions":[{"Key":"a"},7],)"
      R"("rewards":[{"Key":"vornCoin","Value":"ten"},{"Key":"vornCoin","Value":5}],"description":null,"succeed":false})";
  ASSERT_TRUE(
      WriteFile(File(), AsBytes(R"({"_id":null,"userId":"me","succeedList":[],"unresolvedList":[)" + quest + "]}")));
  listener.Answer("/internal/leviticus/transaction/money-to-user", {.body = R"({"vornCoin":5})"});
  QuestManager& board = Board();
  board.MakeQuestList();
  Settle();
  ASSERT_EQ(board.AllQuests.size(), 1u);
  EXPECT_EQ(Card(board, 0).RewardImageRoot->ChildCount(), 1) << "only the real pair gets an icon";
  Card(board, 0).Claim();
  Settle();
  // One request in all: the malformed reward asks for nothing.
  EXPECT_EQ(listener.TakeRequests().size(), 1u);
  // Saving must keep what the reader couldn't use. A null may not come back as empty text, and
  // broken pairs stay in place unchanged.
  const Json saved = Json::Parse(AsText(*ReadFile(File())));
  const Json& written = saved["succeedList"].AsArray().at(0);
  EXPECT_TRUE(written["_id"].IsNull());
  EXPECT_TRUE(written["name"].IsNull());
  EXPECT_TRUE(written["description"].IsNull());
  EXPECT_EQ(written["conditions"].Dump(), R"([{"Key":"a"},7])");
  EXPECT_EQ(written["rewards"].AsArray().at(0).Dump(), R"({"Key":"vornCoin","Value":"ten"})");
}

TEST_F(QuestBoard, TheFramesFoldAndUnfoldAtSevenHundredASecondAndAFlipMidwayTakesOver) {
  QuestManager& board = Board();
  board.mainFrame = Object::Create("Main").Add<UiRect>();
  board.subFrame = Object::Create("Sub").Add<UiRect>();
  board.mainFrame->SetSize({600, 80});
  board.subFrame->SetSize({560, 0});
  Settle();
  board.foldPanel(true);
  Pass(0.2f);
  // 0.2 seconds at 700 a second is 140, on top of the folded 80. The tolerance of 30 is about 0.04
  // seconds of travel, which allows for whole frames.
  EXPECT_NEAR(board.mainFrame->Size().y, 80 + 140, 30);
  board.foldPanel(false);
  // One second is ample: the longest way, 398.7 for the sub frame, takes about 0.57 seconds.
  Pass(1);
  EXPECT_FLOAT_EQ(board.mainFrame->Size().y, 80);
  EXPECT_FLOAT_EQ(board.subFrame->Size().y, 0);
  board.foldPanel(true);
  Pass(1);
  EXPECT_FLOAT_EQ(board.mainFrame->Size().y, 466.6f);
  EXPECT_FLOAT_EQ(board.subFrame->Size().y, 398.7f);
  // Folding changes the height alone.
  EXPECT_EQ(board.mainFrame->Size().x, 600);
  TakeErrors();
}

}  // namespace
}  // namespace vorn
