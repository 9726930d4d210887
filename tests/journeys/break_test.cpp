#include <gmock/gmock.h>

#include "break.h"

namespace vorn {
namespace {

constexpr const char* kSignIn = "signin mina@example.com password123";

class BreakJourney : public Journey {
 protected:
  /// Until the game shows that text; fails the test if it does not.
  static void AwaitShown(Game& game, std::string_view text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(kWayOnSeconds);
    while (!game.Shows(text)) {
      if (std::chrono::steady_clock::now() > until) return ADD_FAILURE() << "never shown: " << text;
      game.Do("wait 0.5");
    }
  }
  /// Signs in again, enters Seoul through the title's card, and is back at the title through the Leave button.
  static void VisitSeoul(Game& game) {
    game.Do(fmt::format("{}\nexpect \"{}\" 60\ntap Seoul\nloaded\nexpect \"Let's go\" 60\ntap \"Let's go\"", kSignIn,
                        kTitle));
    if (game.Shows("Not again today")) game.Do("tap \"Not again today\"");
    game.Do(fmt::format("tap Leave\ntap Yes\nexpect \"{}\" 60", kTitle));
  }
};

TEST_F(BreakJourney, AServerThatDiesAtAnyStageOfLoadingLeavesAWayBackAndTheNextVisitWorks) {
  Game game = Launch("a", {"--fast"});
  game.Do(fmt::format("{}\nexpect \"{}\" 60", kSignIn, kTitle));
  // From the zone's record, through its sections, to the room that is joined once the city stands.
  for (const float seconds : {0.0f, 0.15f, 0.5f, 3.0f}) {
    SCOPED_TRACE(seconds);
    game.Do(fmt::format("tap Seoul\nwait {}", seconds));
    server.Kill();
    AwaitShown(game, "Back to the title");
    game.Do(fmt::format("tap \"Back to the title\"\nexpect \"{}\" 60", kTitle));
    server.Start();
    VisitSeoul(game);
    game.TakeErrors();  // A lost connection is logged as an error, as it should be.
  }
}

TEST_F(BreakJourney, TheCityLeftWhileItLoadsLetsThePlayerComeBack) {
  Game game = Launch("a", {"--fast"});
  game.Do(fmt::format("{}\nexpect \"{}\" 60", kSignIn, kTitle));
  // Before the zone's record, among the sections, and while the buildings still arrive after onMapLoaded.
  for (const char* leave : {"wait 0", "wait 0.1", "wait 0.3", "loaded"}) {
    SCOPED_TRACE(leave);
    game.Do(fmt::format("tap Seoul\n{}\ncall Device LoadScene Title\nexpect \"{}\" 60", leave, kTitle));
  }
  VisitSeoul(game);
  game.TakeErrors();
}

TEST_F(BreakJourney, ABackEndThatAnswersGarbageIsSurvivedAtTheTitleAtSignInAndForTheZone) {
  {
    Game game = Launch("a", {"--fast"});
    game.Do(fmt::format("{}\nenter zone-seoul", kSignIn));
  }
  // An answer of mere bytes, and one that breaks off in the middle of its JSON.
  for (const RecordingListener::Reply& garbage : {RecordingListener::Reply{.body = "\x01\xfe garbage \xff"},
                                                  RecordingListener::Reply{.body = "{\"_id\": [7, ", .cutOff = true}}) {
    RecordingListener listener;
    listener.Answer(garbage);
    const std::string address = listener.Address();
    Game game = Launch("a", {"--fast", "--apiHost", address + "/api", "--apiHostv2", address + "/api/v2", "--authHost",
                             address + "/auth", "--internalHost", address + "/internal", "--streamingAssetsPath",
                             address + "/StreamingAssets"});
    game.Do(R"(
      tap "Log in"
      tap name@example.com
      type mina@example.com
      tap "Your password"
      type password123
      tap "Log in"
      wait 2
      expect "Welcome back")");
    // The last zone entered is loaded from the garbage.
    game.Do("call Device LoadScene rswScene");
    AwaitShown(game, "Back to the title");
    // The title asks again, and each garbled answer is logged as an error; they have all come once it is idle.
    game.Do("tap \"Back to the title\"\nexpect \"Log in\" 60\nwait 3");
    EXPECT_GT(listener.RequestCount(), 0U);
    game.TakeErrors();
  }
}

TEST_F(BreakJourney, SeededRandomTapsDragsAndKeysLeaveTheGameAnswering) {
  Game game = Launch("a", {"--fast"});
  game.Do("monkey 1 5");
  game.Do(fmt::format("{}\nenter zone-seoul\nmonkey 2 5", kSignIn));
  EXPECT_FALSE(game.Do("echo alive").empty());
  game.TakeErrors();
}

}  // namespace
}  // namespace vorn
