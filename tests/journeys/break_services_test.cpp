/*
 * Takes away the services behind the game one at a time and checks that the player can go on and
 * that nothing stored is lost or given. The world journey spoils or kills the answer to one
 * request again and again, then compares the database with what it held before. The other two
 * start the game with addresses that refuse connections, for the text service and for the payment
 * page. Results are read straight from the server's database file as well as from the screen,
 * since the screen alone cannot show what was stored.
 */
#include <gmock/gmock.h>

#include "break.h"
#include "server/store/database.h"

namespace vorn {
namespace {

constexpr const char* kSignIn = "signin mina@example.com password123";
constexpr const char* kArrived = "Let's go";
constexpr const char* kWorldFailed = "The world cannot be opened";
constexpr const char* kLost = "CONNECTION ERROR!";

// ---- A personal world's load.

class BreakWorldJourney : public ProxiedJourney {
 protected:
  /// Her buildings, and the plots of her world that hold one.
  std::pair<int64_t, int64_t> Buildings() const {
    Database db(server.DatabaseFile());
    // Both counts come in one row: one building set on one plot gives 1 and 1, and an empty plot
    // is not counted. A missing user throws at value().
    const Row row = db.First(
                          "SELECT (SELECT count(*) FROM buildings WHERE ownerId = u._id) AS buildings, "
                          "(SELECT count(*) FROM worldSlots s JOIN worlds w ON w._id = s.myWorldId WHERE w.userId = "
                          "u._id AND s.voxelObjectDatumId IS NOT NULL) AS placed FROM users u WHERE username = 'mina'")
                        .value();
    return {row.Integer("buildings"), row.Integer("placed")};
  }
  /// From the title into her own world, up to whatever it shows first.
  static std::optional<std::string> Enter(Game& game) {
    // Must start from the title. It loads the scene directly, so it makes the same request in each
    // round.
    game.Do(fmt::format("expect \"{}\" 60\ncall Device LoadScene MyWorld", kTitle));
    return AwaitOneOf(game, {kArrived, kWorldFailed, kLost});
  }
  static void Home(Game& game) {
    game.Do(fmt::format("tap \"{}\"\nwait 0.5\ntap Home\nexpect \"{}\" 60", kArrived, kTitle));
  }
};

TEST_F(BreakWorldJourney, AWorldThatCannotBeHadOffersTheTitleAndKeepsItsBuildings) {
  Game game = LaunchThroughProxy("mina");
  // Her own world, as the title's card opens it.
  game.Do(fmt::format("{}\nupload House teacup\nworld", kSignIn));
  ASSERT_EQ(AwaitOneOf(game, {kArrived}), kArrived);
  game.Do(fmt::format(
      "tap \"{}\"\nwait 1\ncall MyWorldController Tile 0\nexpect House 10\ntap House\nwait 1\ntap Place\nwait 1",
      kArrived));
  ASSERT_THAT(game.Do("call MyWorldController Placed"), testing::ElementsAre(testing::StartsWith("0|House|")));
  game.Do(fmt::format("tap Home\nexpect \"{}\" 60", kTitle));
  const auto held = Buildings();
  // Makes sure that there is something to lose; if nothing had been saved, the later comparisons
  // would hold between zeros.
  ASSERT_EQ(held, std::make_pair(int64_t{1}, int64_t{1}));

  // Only reading the world is spoiled, so signing in and writes go through untouched.
  const auto isWorld = [](const RecordingListener::Request& request) {
    return request.method == "GET" && request.target.find("/user/my-world") != std::string::npos;
  };
  std::vector<std::pair<std::string, std::function<void()>>> breaks = {
      {"the server down", [&] { server.Kill(); }}, {"the server dying as it answers", [&] {
                                                      // Runs on the listener's thread once the request has
                                                      // come, so the server dies between being asked and
                                                      // the game getting its answer.
                                                      Spoil(isWorld, [this](RecordingListener::Reply& reply) {
                                                        server.Kill();
                                                        reply.body.clear();
                                                        reply.cutOff = true;
                                                      });
                                                    }}};
  const std::span<const Garbage> garbages = Garbages();
  for (size_t i = 0; i < garbages.size(); ++i) {
    // By default indexes 0, 3 and 6 are tried, which are mere bytes, numbers beyond a float, and
    // the oversized answer.
    if (!BreakAll() && i % 3 != 0) continue;
    // The spoiler is copied now, because i is gone by the time the break is run.
    breaks.emplace_back(garbages[i].name, [&, spoil = garbages[i].spoil] { Spoil(isWorld, spoil); });
  }
  for (const auto& [name, spoil] : breaks) {
    SCOPED_TRACE(name);
    // Both breaks that kill the server are known by this prefix, so another one needs such a name
    // too, or the server is not started again.
    const bool killed = name.starts_with("the server");
    spoil();
    const auto shown = Enter(game);
    // The tampering is lifted before the server is revived, or the break that kills it could
    // strike again.
    const int spoiled = Mend();
    if (killed) Revive();
    // With the server down beforehand Spoil is not called, so the count says nothing about that
    // break.
    if (name != "the server down") EXPECT_GT(spoiled, 0) << "No such request was made";
    if (shown == kArrived) {
      Home(game);
    } else {
      LeaveForTheTitle(game);
    }
    EXPECT_EQ(Buildings(), held);
    if (killed) game.Do(kSignIn);
    game.TakeErrors();  // Each failure is logged as an error, as it should be.
  }
  // Sound again, the world stands as it was left.
  ASSERT_EQ(Enter(game), kArrived);
  // Exactly one building, still on tile 0; its name is not compared this time.
  EXPECT_THAT(game.Do("call MyWorldController Placed"), testing::ElementsAre(testing::StartsWith("0|")));
  Home(game);
  game.TakeErrors();
}

// ---- The text service and the payment page.

/// Just in front of Seoul's donut stand, whose area begins a step north of here.
constexpr std::string_view kAtTheDonuts = "call Player Place 16.5 0 119.3\ncall Player Face 0";

using BreakServiceJourney = Journey;

TEST_F(BreakServiceJourney, WithTheTextServiceDownTheTownsfolkStillGreetAndTheVendorGivesNothing) {
  const std::string nowhere = RefusingAddress();
  // Both addresses refuse, so the proxy offers no way round the missing service.
  Game game = Launch("mina", {"--textServiceUrl", nowhere, "--textServiceProxyUrl", nowhere});
  game.Do(EnterSteps("mina"));
  game.Do(kSettleSteps);
  // The townsperson's lines are the game's own.
  game.Do("call Player Place 14 0 115\ncall Player Face 270\nwait 1");
  // Walks on in short pushes and looks after each one, as any of the three lines will do.
  game.DoUntil("stick 0 1 0.3\ndump", [](const std::vector<std::string>& shown) {
    return std::ranges::any_of(shown, [](const std::string& line) {
      for (const char* said : {"Welcome to Seoul, mina!", "The bridge lights up at night.",
                               "There is a donut stand at the end of the square."}) {
        if (line.find(said) != line.npos) return true;
      }
      return false;
    });
  });
  // The vendor cannot answer: an order is not waited for for ever, and gives nothing.
  game.Do(kAtTheDonuts);
  game.Do("stick 0 1 0.3\nwait 2\ntap ChatInput\ntype strawberry donut please\nkey Enter");
  constexpr std::string_view kReport = "Waiting for a vendor: ";
  game.DoUntil("call Townsfolk Waiting\nwait 0.5", [&](const auto&) {
    const std::string log = game.LogText();
    // The log keeps the earlier reports too, so only the last one counts, compared up to the end
    // of its line. If there is none yet, the wait goes on.
    const size_t last = log.rfind(kReport);
    return last != log.npos &&
           log.compare(last, log.find('\n', last) - last, "Waiting for a vendor: no; waiting bubbles shown: 0") == 0;
  });
  EXPECT_FALSE(game.Shows("You got"));
  {
    // The screen could merely fail to mention a gift, so the player's stored properties are
    // searched as well.
    Database db(server.DatabaseFile());
    EXPECT_FALSE(
        db.First("SELECT 1 FROM properties p JOIN users u ON u._id = p.userId JOIN products pr ON pr._id = "
                 "p.productId WHERE u.username = 'mina' AND json_extract(pr.value, '$.Key') = 300023"));
  }
  // And the player walks on, and leaves.
  game.Do("stick 0 -1 1");
  LeaveForTheTitle(game);
  game.TakeErrors();
}

TEST_F(BreakServiceJourney, WithThePaymentPageDownTheShopGoesOnAndNoMoneyMoves) {
  {
    // This game signs in and is gone before the balance is written, so the second one starts with
    // exactly 100 coins and no cash.
    Game game = Launch("mina", {"--fast"});
    game.Do(kSignIn);
  }
  {
    Database db(server.DatabaseFile());
    db.Run("UPDATE users SET vornCoin = 100, vornCash = 0 WHERE username = 'mina'");
  }
  const std::string nowhere = RefusingAddress();
  Game game = Launch("mina", {"--fast", "--siteUrl", nowhere});
  game.Do(EnterSteps("mina"));
  game.Do(kSettleSteps);
  // The first Yes confirms the purchase, which the balance does not cover; the second agrees to
  // charge and so leads to the payment page.
  game.Do(
      "tap Shop\nexpect Costumes 20\ntap Items\nwait 1\ntap chevron_right\nwait 1\ntap \"Buy Giant Potion\"\n"
      "tap Yes\nexpect \"You need more money. Please charge!\"\ntap Yes\nwait 1");
  // Proves that the page was really asked for at the refusing address, and that the shop did not
  // just stop earlier.
  EXPECT_THAT(game.LogText(), testing::HasSubstr(nowhere + "/payment"));
  // Nothing came of it, and the shop still answers.
  game.Do("tap \"Buy Giant Potion\"\nexpect \"Would you like to buy Giant Potion\"\ntap No\ntap CloseShop\nwait 0.5");
  Database db(server.DatabaseFile());
  const Row money = db.First("SELECT vornCoin, vornCash FROM users WHERE username = 'mina'").value();
  EXPECT_EQ(money.Integer("vornCoin"), 100);
  EXPECT_EQ(money.Integer("vornCash"), 0);
  // The player must own nothing at all, not only lack the potion.
  EXPECT_FALSE(db.First("SELECT 1 FROM properties p JOIN users u ON u._id = p.userId WHERE u.username = 'mina'"));
  LeaveForTheTitle(game);
  game.TakeErrors();
}

}  // namespace
}  // namespace vorn
