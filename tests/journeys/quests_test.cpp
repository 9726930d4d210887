#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "core/cypher_generator.h"
#include "game.h"
#include "platform/http/http.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "server/store/database.h"

namespace vorn {
namespace {

struct Texts {
  const char* language;
  const char* start;
  const char* news;
  const char* enough;
  const char* paid;
  const char* claimed;
  const char* prize;
  const char* retry;
  const char* popup;
  const char* doneForToday;
  const char* finish;
  const char* board;
  const char* boxPaid;  ///< A pattern whose one group is the amount.
  const char* ok;
  std::array<const char*, 2> foods;  ///< The pet-food prizes' names.
};

constexpr Texts kEnglish{"en",
                         "Let's go",
                         "What's on today",
                         "Not again today",
                         "Daily reward has been paid.",
                         "Claimed",
                         "Congratulations",
                         "Try again",
                         "For you!",
                         "Done for today",
                         "Finish",
                         "Board",
                         "You got ([0-9]+) VornMoney",
                         "OK",
                         {"Vorn moeng Food", "Vorn nyang Food"}};
constexpr Texts kKorean{"ko",
                        "시작하기",
                        "오늘의 소식",
                        "오늘은 그만 보기",
                        "일일보상이 지급되었습니다.",
                        "수령 완료",
                        "당첨을 축하합니다",
                        "도전해볼까요",
                        "선물 도착!",
                        "오늘의 미션 완료",
                        "완료",
                        "보드",
                        "([0-9]+) 보른머니를 획득하였습니다",
                        "확인",
                        {"보른멍 간식", "보른냥 통조림"}};
/// Where the layout of Seoul hides its treasures; the draw shows one or two of them.
constexpr Vec3 kTreasures[] = {{21, 1, 113.5f}, {31.5f, 1, 116.5f}, {36, 1, 112.8f}, {22, 1, 121.5f}};
constexpr const char* kStampProduct = "pr_9b8f998af543";
constexpr const char* kBoardProduct = "pr_d2c4fa337f95";
constexpr const char* kTicketProduct = "pr_24de5b45e91f";
/// The board's alert for the seeded quest "첫 좋아요", one like given, which pays 100 coins.
constexpr const char* kFirstLikePaid = "첫 좋아요 퀘스트가 완료되어 100 Vc가 지급됩니다.";
constexpr int kFirstLikeCoins = 100, kDailyCoins = 500, kMoreTickets = 6;

int Today() {
  const Calendar::Date date = Calendar::Local();
  return date.year * 10000 + date.month * 100 + date.day;
}

class QuestsJourney : public Journey {
 protected:
  std::string UserId(const std::string& name) const {
    Database db(server.DatabaseFile());
    return db.First("SELECT _id FROM users WHERE email = ?", name + "@example.com").value().Text("_id");
  }
  int64_t Coins(const std::string& userId) const {
    Database db(server.DatabaseFile());
    return db.First("SELECT vornCoin FROM users WHERE _id = ?", userId).value().Integer("vornCoin");
  }
  /// Units of a product that the user holds, whether stacked or not.
  int64_t Units(const std::string& userId, const char* productId) const {
    Database db(server.DatabaseFile());
    return db
        .First("SELECT total(count) AS units FROM properties WHERE userId = ? AND productId = ?", userId, productId)
        .value()
        .Integer("units");
  }
  /// The user likes a building of somebody else's, as the board's first quest asks.
  void LikeABuilding(const std::string& userId) const {
    Database db(server.DatabaseFile());
    const Row building = db.First("SELECT _id FROM buildings WHERE ownerId != ? LIMIT 1", userId).value();
    db.Run("INSERT INTO buildingLikes VALUES (?, ?)", building.Text("_id"), userId);
  }
  /// The operator's gifts, one unit at a time, as the back end's administration hands them out.
  void Gift(const std::string& email, const char* productId, int units) const {
    const std::string key = CypherGenerator::Decrypt256(server.Settings().secretKey);
    for (int i = 0; i < units; ++i) {
      HttpRequest gift(HttpMethod::Post, server.Origin() + "/internal/leviticus/gift-for-user");
      gift.SetHeader("Secret-Key", key).SetForm({{"email", email}, {"productId", productId}});
      ASSERT_TRUE(gift.SendAndWait().Ok()) << gift.Response().error;
    }
  }
  static bool BadgeShown(Game& game) { return game.Shows(R"(button "Missions" "!")"); }
  /// Taps the first of several buttons of one name, top-most on screen, where a `tap` step takes the last.
  static void TapFirst(Game& game, std::string_view name, Vec2 screen) {
    const std::regex place(fmt::format(R"(^button "{}" .* at (-?[0-9.]+) (-?[0-9.]+) size ([0-9.]+) ([0-9.]+))", name));
    std::smatch match;
    for (const std::string& line : game.Do("dump")) {
      if (!std::regex_search(line, match, place)) continue;
      const Vec2 centre =
          Vec2(std::stof(match[1]), std::stof(match[2])) + Vec2(std::stof(match[3]), std::stof(match[4])) / 2.0f;
      game.Do(fmt::format("drag {0} {1} {0} {1} 0", centre.x / screen.x, centre.y / screen.y));
      return;
    }
    ADD_FAILURE() << "no button " << name;
  }
  /// Saves a picture of the prize popup on screen, the first of its kind, and takes the prize.
  static void ShootPrize(Game& game, const Texts& texts, std::set<std::string>& kinds) {
    const bool food = game.Shows(texts.foods[0]) || game.Shows(texts.foods[1]);
    const std::string kind = game.Shows(texts.retry) ? "retry" : food ? "food" : "potion";
    if (kinds.insert(kind).second) game.Shot(fmt::format("roulette-{}-{}", kind, texts.language));
    game.Do("tap Take");
  }
  /// The first number that a visible text matching `pattern` holds, once one shows.
  static int ShownNumber(Game& game, const char* pattern) {
    const std::regex number(pattern);
    int found = 0;
    game.DoUntil("where\ndump", [&](const std::vector<std::string>& lines) {
      return std::ranges::any_of(lines, [&](const std::string& line) {
        std::smatch match;
        if (!std::regex_search(line, match, number)) return false;
        found = std::stoi(match[1].str());
        return true;
      });
    });
    return found;
  }
};

TEST_F(QuestsJourney, ANewcomerPlaysTodaysMissionsBoxAttendanceWheelAndBoardAndFindsThemAsLeftTheNextDay) {
  for (const Texts& texts : {kEnglish, kKorean}) {
    SCOPED_TRACE(texts.language);
    const std::string name = std::string("quester") + texts.language;
    const std::string email = name + "@example.com";
    // Today's draws: a treasure, the first dance and ten jumps.
    const Path profile = dataFolder.path / "profiles" / texts.language;
    ASSERT_TRUE(WriteFile(profile / "settings.json",
                          AsBytes(fmt::format(R"({{"{0}_DailyQuestDate":{1},"{0}_seoul_DailyMissionTypeA":1,)"
                                              R"("{0}_seoul_DailyMissionTypeB":1,"{0}_seoul_DailyMissionTypeC":1}})",
                                              name, Today()))));
    std::string userId;
    {
      Game game = Launch(texts.language, {"--fast", "--language", texts.language});
      game.Do(EnterSteps(name));
      userId = UserId(name);
      game.Do(fmt::format("expect \"{}\" 60\ntap \"{}\"\nexpect \"{}\"\ntap \"{}\"", texts.start, texts.start,
                          texts.news, texts.enough));

      game.Do("tap Missions\nexpect \"(0 / 10)\" 10\nexpect \"(0 / 100)\"\nexpect \"(0 / 1)\"\ntap CloseMissions");
      game.Do("tap Jump\nwait 1.5\ntap Jump\nwait 1.5\ntap Jump\nwait 1.5\ntap Jump\nwait 1.5\ntap Jump\nwait 1.5");
      game.Do("tap Missions\nexpect \"(5 / 10)\"\ntap CloseMissions");

      // A hundred seconds after the room took us in, a box falls one step ahead; walking into it pays. It falls on
      // open paving: where the player arrived, it might come down on a bench or by a lamp, out of the way.
      const int64_t coinsBeforeBox = Coins(userId);
      game.Do("call Player Place 17.5 0 113\nwait 0.5");
      game.Do("call Player Face 0\nstick 0 1 0.2\nwait 0.5");  // Facing along the camera, so the box falls ahead.
      game.DoUntil(
          "wait 1", [&](const auto&) { return game.LogText().find("A reward box drops") != std::string::npos; }, 120);
      game.Do("wait 2\nstick 0 1 0.8\nwait 1");
      const int boxCoins = ShownNumber(game, texts.boxPaid);
      EXPECT_GE(boxCoins, 150);
      EXPECT_LE(boxCoins, 199);
      game.Shot(fmt::format("box-prize-{}", texts.language));
      EXPECT_EQ(Coins(userId), coinsBeforeBox + boxCoins);
      game.Do(fmt::format("tap {}", texts.ok));

      bool found = false;
      for (const Vec3& treasure : kTreasures) {
        game.Do(fmt::format("call Player Place {} {} {}\nwait 2", treasure.x, treasure.y, treasure.z));
        if (!game.Shows(texts.popup)) continue;
        found = true;
        game.Do("tap Take");
        break;
      }
      ASSERT_TRUE(found) << "the draw shows at least one treasure";
      EXPECT_TRUE(BadgeShown(game));
      game.Do(fmt::format("tap Missions\nexpect \"(1 / 1)\"\ntap Claim0\nexpect \"{}\" 10", texts.popup));
      game.Shot(fmt::format("mission-prize-{}", texts.language));
      game.Do("tap Take\ntap CloseMissions");
      EXPECT_FALSE(BadgeShown(game));

      // The first dance makes the B row ready.
      game.Do("tap Gestures\ntap danceSoul\nwait 1");
      EXPECT_TRUE(BadgeShown(game));
      game.Do("tap Missions\nexpect \"(1 / 1)\"\nexpect \"(1 / 100)\" 10");
      game.Shot(fmt::format("missions-{}", texts.language));
      game.Do(fmt::format("tap Claim1\nexpect \"{}\" 10\ntap Take\nexpect \"(2 / 100)\" 10\ntap CloseMissions",
                          texts.popup));

      const int64_t coinsBeforeDaily = Coins(userId);
      game.Do(fmt::format("tap DailyRewardButton\nwait 1\ntap ClaimDaily\nexpect \"{}\" 10\nexpect \"{}\" 10",
                          texts.paid, texts.claimed));
      game.Shot(fmt::format("attendance-{}", texts.language));
      EXPECT_EQ(Coins(userId), coinsBeforeDaily + kDailyCoins);
      EXPECT_EQ(Units(userId, kTicketProduct), 3);
      game.Do("tap CloseDailyReward\nwait 2\ncall EventManager ActiveEventUI\nwait 1\ntap Spin\nwait 4");
      game.Shot(fmt::format("roulette-spin-{}", texts.language));
      game.Do(fmt::format("wait 6\nexpect \"{}\" 10", texts.popup));
      EXPECT_TRUE(game.Shows(texts.prize) || game.Shows(texts.retry));
      EXPECT_EQ(Units(userId, kTicketProduct), 2);
      std::set<std::string> kinds;
      ShootPrize(game, texts, kinds);
      game.Do("tap CloseRoulette\ntap EventButton\nwait 2");
      game.Shot(fmt::format("show-{}", texts.language));

      // The board counts on the server: one like given meets the first quest, which pays once.
      LikeABuilding(userId);
      game.Do("tap FoldQuests\nwait 1\nexpect \"좋아요 주기:(1/1)\" 10");
      const Image board = game.Shot(fmt::format("board-{}", texts.language));
      const int64_t coinsBeforeQuest = Coins(userId);
      TapFirst(game, "ClaimQuest", {board.Width(), board.Height()});
      game.Do(fmt::format("expect \"{}\" 10", kFirstLikePaid));
      EXPECT_EQ(Coins(userId), coinsBeforeQuest + kFirstLikeCoins);

      // With a hundred stamps, two quick taps on the quest master's claim give one board and one popup.
      Gift(email, kStampProduct, 100);
      Gift(email, kTicketProduct, kMoreTickets);
      game.Do(fmt::format("enter zone-seoul\nexpect \"{0}\" 60\ntap \"{0}\"\nwait 1", texts.start));
      game.Do(fmt::format("tap Missions\nexpect \"{}\" 10\nexpect \"(0 / 10)\"\nexpect \"(100 / 100)\" 10",
                          texts.doneForToday));
      game.Shot(fmt::format("missions-again-{}", texts.language));
      game.Do(fmt::format("tap Claim3\ntap Claim3\nexpect \"{}\" 10\ntap Take\nwait 2", texts.board));
      EXPECT_FALSE(game.Shows(texts.popup)) << "one popup";
      EXPECT_EQ(Units(userId, kBoardProduct), 1);
      game.Do("expect \"(100 / 100)\"\ntap CloseMissions");

      // More spins, for a look at each kind of prize.
      game.Do("call EventManager ActiveEventUI\nwait 1");
      for (int spin = 0; spin < kMoreTickets + 2 && kinds.size() < 3; ++spin) {
        game.Do(fmt::format("tap Spin\nwait 10\nexpect \"{}\" 10", texts.popup));
        ShootPrize(game, texts, kinds);
      }
      game.Do("tap CloseRoulette");
    }

    // A day later the title's date check draws anew; the paid quest stays done and pays no more.
    const std::string settings(AsText(ReadFile(profile / "settings.json").value()));
    const std::regex storedDay(fmt::format(R"("{}_DailyQuestDate"\s*:\s*{})", name, Today()));
    ASSERT_TRUE(std::regex_search(settings, storedDay)) << settings;
    ASSERT_TRUE(WriteFile(
        profile / "settings.json",
        AsBytes(std::regex_replace(settings, storedDay, fmt::format(R"("{}_DailyQuestDate":{})", name, Today() - 1)))));
    const int64_t coinsBeforeRestart = Coins(userId);
    {
      Game game = Launch(texts.language, {"--fast", "--language", texts.language});
      game.Do(EnterSteps(name));
      game.Do(fmt::format("expect \"{0}\" 60\ntap \"{0}\"\nwait 1", texts.start));
      game.Do("tap Missions\nexpect \"(100 / 100)\" 10");
      EXPECT_FALSE(game.Shows(texts.doneForToday)) << "new missions";
      const std::vector<std::string> board =
          game.Do("tap CloseMissions\ntap FoldQuests\nwait 1\nexpect \"좋아요 주기:(1/1)\" 10\ndump");
      // The paid quest comes first, without its claim button; the next card has one.
      const auto line = [&](std::string_view text) {
        return std::ranges::find_if(board, [&](const std::string& shown) { return shown.find(text) != shown.npos; });
      };
      EXPECT_LT(line("첫 좋아요"), line("인기 건축가"));
      EXPECT_GT(line("button \"ClaimQuest\""), line("인기 건축가"));
      EXPECT_EQ(Coins(userId), coinsBeforeRestart);
    }
    const std::string quests(AsText(ReadFile(profile / "quests" / (userId + ".json")).value()));
    EXPECT_THAT(quests, testing::ContainsRegex(R"("succeedList":\[\{"_id":"quest-01")"));
  }
}

}  // namespace
}  // namespace vorn
