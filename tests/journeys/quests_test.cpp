#include <gmock/gmock.h>

#include "game.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"

namespace vorn {
namespace {

using QuestsJourney = Journey;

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
};

constexpr Texts kEnglish{
    "en",      "Let's go",        "What's on today", "Not again today", "Daily reward has been paid.",
    "Claimed", "Congratulations", "Try again",       "For you!"};
constexpr Texts kKorean{
    "ko",        "시작하기",          "오늘의 소식",  "오늘은 그만 보기", "일일보상이 지급되었습니다.",
    "수령 완료", "당첨을 축하합니다", "도전해볼까요", "선물 도착!"};
/// Where the layout of Seoul hides its treasures; the draw shows one or two of them.
constexpr Vec3 kTreasures[] = {{21, 1, 113.5f}, {31.5f, 1, 116.5f}, {36, 1, 112.8f}, {22, 1, 121.5f}};

int Today() {
  const Calendar::Date date = Calendar::Local();
  return date.year * 10000 + date.month * 100 + date.day;
}

TEST_F(QuestsJourney, ANewcomerCountsTodaysMissionsFindsATreasureClaimsTheDayAndSpinsTheWheel) {
  for (const Texts& texts : {kEnglish, kKorean}) {
    SCOPED_TRACE(texts.language);
    const std::string name = std::string("quester") + texts.language;
    // Today's draws: a treasure, the first dance and ten jumps.
    const Path profile = dataFolder.path / "profiles" / texts.language;
    ASSERT_TRUE(WriteFile(profile / "settings.json",
                          AsBytes(fmt::format(R"({{"{0}_DailyQuestDate":{1},"{0}_seoul_DailyMissionTypeA":1,)"
                                              R"("{0}_seoul_DailyMissionTypeB":1,"{0}_seoul_DailyMissionTypeC":1}})",
                                              name, Today()))));
    Game game = Launch(texts.language, {"--fast", "--language", texts.language});
    game.Do(EnterSteps(name));
    game.Do(fmt::format("expect \"{}\" 60\ntap \"{}\"\nexpect \"{}\"\ntap \"{}\"", texts.start, texts.start, texts.news,
                        texts.enough));

    game.Do("tap Missions\nexpect \"(0 / 10)\" 10\nexpect \"(0 / 100)\"\nexpect \"(0 / 1)\"\ntap CloseMissions");
    game.Do("tap Jump\nwait 1.5\ntap Jump\nwait 1.5\ntap Jump\nwait 1.5\ntap Jump\nwait 1.5\ntap Jump\nwait 1.5");
    game.Do("tap Missions\nexpect \"(5 / 10)\"\ntap CloseMissions");

    bool found = false;
    for (const Vec3& treasure : kTreasures) {
      game.Do(fmt::format("call Player Place {} {} {}\nwait 2", treasure.x, treasure.y, treasure.z));
      if (!game.Shows(texts.popup)) continue;
      found = true;
      game.Do("tap Take");
      break;
    }
    ASSERT_TRUE(found) << "the draw shows at least one treasure";
    game.Do("tap Missions\nexpect \"(1 / 1)\"");
    game.Shot(fmt::format("missions-{}", texts.language));
    game.Do(fmt::format("tap Claim0\nexpect \"{}\" 10", texts.popup));
    game.Shot(fmt::format("mission-prize-{}", texts.language));
    game.Do("tap Take\ntap CloseMissions");

    game.Do(fmt::format("tap DailyRewardButton\nwait 1\ntap ClaimDaily\nexpect \"{}\" 10\nexpect \"{}\" 10", texts.paid,
                        texts.claimed));
    game.Shot(fmt::format("attendance-{}", texts.language));
    game.Do("tap CloseDailyReward\nwait 2\ncall EventManager ActiveEventUI\nwait 1\ntap Spin\nwait 4");
    game.Shot(fmt::format("roulette-spin-{}", texts.language));
    game.Do(fmt::format("wait 6\nexpect \"{}\" 10", texts.popup));
    EXPECT_TRUE(game.Shows(texts.prize) || game.Shows(texts.retry));
    game.Shot(fmt::format("roulette-prize-{}", texts.language));
    game.Do("tap Take\ntap CloseRoulette\ntap EventButton\nwait 2");
    game.Shot(fmt::format("show-{}", texts.language));
  }
}

}  // namespace
}  // namespace vorn
