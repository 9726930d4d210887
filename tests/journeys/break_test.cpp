#include <gmock/gmock.h>

#include <map>

#include "break.h"
#include "server/store/database.h"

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

/// A log line without its date and time.
std::string MessageOf(std::string_view line) {
  for (int words = 0; words < 2 && line.find(' ') != line.npos; ++words) line.remove_prefix(line.find(' ') + 1);
  return std::string(line);
}

/// A place where random input is let loose, and how a player gets there from the title.
struct Playground {
  const char* name;
  const char* enter;
  /// A widget that shows while the player is still there.
  const char* mark;
  bool inCity = false;
};

constexpr std::string_view kToSeoul = "tap Seoul\nloaded\nexpect \"Let's go\" 60\ntap \"Let's go\"\nwait 0.5\n";

const Playground kPlaygrounds[] = {
    {"editor", "drag 0.5 0.3 0.5 0.6 0.3\nwait 1\ntap \"Voxel editor\"\nexpect \"New Voxel\" 30", "Save as"},
    {"shop", "tap Shop\nexpect Costumes 20", "CloseShop", true},
    {"estate view", "tap PurchaseStateButton\nwait 1", "LeaveLandView", true},
    {"personal world", "world\nexpect \"Let's go\" 60\ntap \"Let's go\"", "Theme"},
};

/// The seconds of random input in each place: a short while in the normal run, and as many as
/// LUMBROVANTER_MONKEY_SECONDS says for a long one.
float MonkeySeconds() {
  const char* asked = std::getenv("LUMBROVANTER_MONKEY_SECONDS");
  return asked ? std::stof(asked) : 5;
}

TEST_F(BreakJourney, SeededRandomInputInTheEditorShopEstateViewAndPersonalWorldLeavesAWayOnAndTheBooksRight) {
  // Between bursts the player is put back in the place.
  const float burstSeconds = MonkeySeconds() > 60 ? 30 : 5;
  const auto seed = static_cast<uint64_t>(
      std::getenv("LUMBROVANTER_MONKEY_SEED") ? std::stoull(std::getenv("LUMBROVANTER_MONKEY_SEED")) : 28);
  // Every change of a balance is written down beside it.
  const auto books = [&] {
    Database db(server.DatabaseFile());
    const Row row =
        db.First(
              "SELECT u.vornCoin AS coin, u.vornCash AS cash, (SELECT COALESCE(SUM(vornCoin), 0) FROM transactions "
              "WHERE userId = u._id) AS coinMoved, (SELECT COALESCE(SUM(vornCash), 0) FROM transactions WHERE userId "
              "= u._id) AS cashMoved FROM users u WHERE username = 'mina'")
            .value();
    return std::array{row.Integer("coin") - row.Integer("coinMoved"), row.Integer("cash") - row.Integer("cashMoved")};
  };
  // Not Launch, so that the game can be started again in its place; in real time, as a player's hands are.
  const auto start = [&] {
    return std::make_unique<Game>(dataFolder.path, "a", std::vector<std::string>{"--config", server.ClientFile()});
  };
  std::unique_ptr<Game> game = start();
  // A step that fails ends the script, and so the game: it is told at once.
  const auto play = [&](std::string_view steps) {
    const std::vector<std::string> printed = game->Do(steps);
    for (const std::string& line : printed) {
      if (line.starts_with("Line ") && line.find(" failed: ") != line.npos) {
        throw std::logic_error(fmt::format("{}", fmt::join(printed, "\n")));
      }
    }
  };
  game->Do(fmt::format("{}\nexpect \"{}\" 60\nupload Hut teacup", kSignIn, kTitle));
  const auto opening = books();
  uint64_t burst = 0;
  int quits = 0;
  std::map<std::string, int> errors;
  for (const Playground& place : kPlaygrounds) {
    SCOPED_TRACE(place.name);
    for (float played = 0; played < MonkeySeconds(); played += burstSeconds) {
      const size_t logBefore = game->LogText().size();
      try {
        // Whatever the taps did, the title is in reach, and from there the place again.
        LeaveForTheTitle(*game);
        play(kSignIn);
        if (place.inCity) {
          play(kToSeoul);
          if (game->Shows("Not again today")) play("tap \"Not again today\"");
          game->CloseGifts();
        }
        play(place.enter);
        ASSERT_TRUE(game->Shows(place.mark));
        play(fmt::format("monkey {} {}", seed + burst++, burstSeconds));
        EXPECT_FALSE(game->Do("echo alive").empty());
        // What the taps asked for may well fail, and say so; a long run tells which errors it met.
        for (const std::string& error : game->TakeErrors()) ++errors[MessageOf(error)];
      } catch (const std::runtime_error& stopped) {
        // The taps may find the quit button and say yes to it: then the game ends as asked, and starts again.
        ASSERT_NE(game->LogText().find("The player quits", logBefore), std::string::npos) << stopped.what();
        EXPECT_THAT(stopped.what(), testing::Not(testing::HasSubstr("Sanitizer")));
        game.reset();
        game = start();
        ++quits;
      }
    }
  }
  LeaveForTheTitle(*game);
  EXPECT_EQ(books(), opening);
  game->TakeErrors();
  std::cout << fmt::format("seed {}: {} bursts of {} s, {} quits\n", seed, burst, burstSeconds, quits);
  for (const auto& [error, count] : errors) std::cout << fmt::format("{} x {}\n", count, error);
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
