#include <gmock/gmock.h>

#include "game.h"

namespace vorn {
namespace {

using QuestShowsJourney = Journey;

TEST_F(QuestShowsJourney, TheEventButtonLightsFireworksOverSeoulsRiverAndBehindBusansSign) {
  struct Welcome {
    const char* language;
    const char* start;
    const char* news;
    const char* enough;
  };
  for (const Welcome& welcome : {Welcome{"en", "Let's go", "What's on today", "Not again today"},
                                 Welcome{"ko", "시작하기", "오늘의 소식", "오늘은 그만 보기"}}) {
    SCOPED_TRACE(welcome.language);
    Game game = Launch(welcome.language, {"--fast", "--language", welcome.language});
    game.Do(EnterSteps(fmt::format("shows{}", welcome.language)));
    game.Do(fmt::format("expect \"{0}\" 60\ntap \"{0}\"\nexpect \"{1}\"\ntap \"{2}\"", welcome.start, welcome.news,
                        welcome.enough));
    // On the bank, looking north over the river where the show goes up.
    game.Do("call Player Place 30 1 126\nwait 1\ncall Player Face 0\ncall SunModifier MakeMoon\nwait 3");
    game.Do("tap EventButton\nwait 3");
    game.Shot(fmt::format("seoul-show-{}", welcome.language));

    game.Do(fmt::format("enter zone-busan\nexpect \"{0}\" 60\ntap \"{0}\"\nwait 2", welcome.start));
    EXPECT_TRUE(game.LogText().find("Busan's event sign stands") != std::string::npos);
    // On the lawn west of the shops across the street from the sign: the event turns the camera east and levels it, so
    // the sign's board stands over the shops' roofs with the show bursting behind and above it.
    game.Do("call Player Place 98 1 80\nwait 1\ntap EventButton\nwait 3");
    game.Shot(fmt::format("busan-show-{}", welcome.language));
    // Down the street from the south, the camera still level: the whole sign on its posts, the show beyond it.
    game.Do("call Player Place 108.2 1 64.5\nwait 1\ncall Player Face 12\nwait 3");
    game.Shot(fmt::format("busan-sign-{}", welcome.language));
  }
}

}  // namespace
}  // namespace vorn
