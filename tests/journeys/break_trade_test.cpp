#include <gmock/gmock.h>

#include "break.h"
#include "server/store/database.h"

namespace vorn {
namespace {

constexpr const char* kLost = "CONNECTION ERROR!";
constexpr const char* kFailedLoad = "Back to the title";

/// What the back end keeps of a player that money or ownership can change.
struct Holdings {
  int64_t coin = 0, cash = 0, units = 0, rentals = 0, buildings = 0, placements = 0;

  bool operator==(const Holdings&) const = default;
  Holdings operator-(const Holdings& other) const {
    return {coin - other.coin,       cash - other.cash,           units - other.units,
            rentals - other.rentals, buildings - other.buildings, placements - other.placements};
  }
  Holdings operator+(const Holdings& other) const {
    return {coin + other.coin,       cash + other.cash,           units + other.units,
            rentals + other.rentals, buildings + other.buildings, placements + other.placements};
  }
  friend std::ostream& operator<<(std::ostream& out, const Holdings& it) {
    return out << fmt::format("coin {} cash {} units {} rentals {} buildings {} placements {}", it.coin, it.cash,
                              it.units, it.rentals, it.buildings, it.placements);
  }
};

/// How the back end fails the request that makes the change.
enum class Fault {
  Down,     ///< The server is dead before the player asks.
  Dies,     ///< It makes the change, and dies before its answer is out.
  Garbage,  ///< It makes the change, and its answer comes back spoiled.
};

struct Break {
  Fault fault;
  const Garbage* garbage = nullptr;

  std::string Name() const {
    if (fault == Fault::Down) return "the server down";
    if (fault == Fault::Dies) return "the server dying as it answers";
    return garbage->name;
  }
};

/// One thing that a player does which changes what they own, from where they stand until the back end's answer.
struct Trade {
  const char* name;
  /// The request that makes the change.
  bool (*matches)(const RecordingListener::Request& request);
  /// Where each try begins: in Seoul, or at the title.
  bool inCity;
  /// Up to the last step, for the try of that number, which is given a place or a name of its own.
  void (*before)(Game& game, int attempt);
  const char* ask;
  /// What the game shows when the change is made, and what when it is not.
  const char* done;
  const char* failed;
  /// From the end of a try back to where the next begins, unless the connection was lost.
  const char* after;
  /// Gives back what a successful try got, so that the next try finds the same again.
  const char* undo = nullptr;
  /// The back end's money for this player before the first try, or -1 for what a newcomer has.
  int64_t coin = -1, cash = -1;
  /// Each try first uploads a building of the player's own.
  bool needsBuilding = false;
  /// The first of these is free, so the change is learnt from the second sound try.
  bool firstIsFree = false;
  /// After an answer that is lost or refused, the game asks the back end what it holds, so a change that was made is
  /// told as made whenever the back end can still be asked.
  bool asksAfterALoss = false;
};

bool PostEndsWith(const RecordingListener::Request& request, std::string_view end) {
  return request.method == "POST" && request.target.ends_with(end);
}

void ToGiantPotion(Game& game, int) {
  game.Do(
      "tap Shop\nexpect Costumes 20\ntap Items\nwait 1\ntap chevron_right\nwait 1\n"
      "tap \"Buy Giant Potion\"\nexpect \"Would you like to buy Giant Potion\"");
}

/// Plots for rent near the spawn, of which some are let already.
constexpr std::pair<int, int> kPlots[] = {{30, 125}, {40, 125},  {25, 125}, {25, 120},  {30, 120},
                                          {35, 120}, {25, 110},  {30, 110}, {35, 110},  {30, 105},
                                          {35, 105}, {100, 125}, {85, 120}, {100, 120}, {100, 115}};

/// Opens the land view and picks the first plot that is free.
void ToFreePlot(Game& game, int) {
  game.Do("tap PurchaseStateButton\nwait 1");
  for (const auto [x, z] : kPlots) {
    game.Do(fmt::format("call PurchaseExplorer TapAt {} {}\nwait 1", x, z));
    if (game.Shows("Free land")) return;
  }
  throw std::runtime_error("no plot is free");
}

/// From the title into a new document with a box drawn, and its name typed in the save-as dialog.
void ToSaveAs(Game& game, const std::string& name) {
  game.Do(fmt::format("{}\ntap Erase\ntap Draw\n{}\nwait 0.5\ntap \"Save as\"\ntype {}", kToTheEditorSteps,
                      kFloorBoxStep, name));
}

const Trade kTrades[] = {
    {.name = "CoinPurchase",
     .matches = [](const auto& request) { return PostEndsWith(request, "/purchase"); },
     .inCity = true,
     .before = ToGiantPotion,
     .ask = "tap Yes",
     .done = "You have purchased an item.",
     .failed = "An unknown error has occurred.",
     .after = "tap CloseShop\nwait 0.5"},
    {.name = "CashPurchase",
     .matches = [](const auto& request) { return PostEndsWith(request, "/purchase"); },
     .inCity = true,
     .before = ToGiantPotion,
     .ask = "tap Yes\nexpect \"Do you want to use cash?\"\ntap Yes",
     .done = "You have purchased an item.",
     .failed = "An unknown error has occurred.",
     .after = "tap CloseShop\nwait 0.5",
     .coin = 0,
     .cash = 100'000},
    {.name = "LandRental",
     .matches = [](const auto& request) { return PostEndsWith(request, "/rent"); },
     .inCity = true,
     .before = ToFreePlot,
     .ask = "tap RentLand",
     .done = "Land rental is complete.",
     .failed = "You can't buy land now.",
     .after = "wait 1\ntap LeaveLandView\nwait 0.5",
     .undo = "expect \"My land\" 10\ntap Return\ntap GiveBack\nexpect \"Land return is complete.\" 10",
     .coin = 1'000'000,
     .cash = 0,
     .needsBuilding = true,
     .firstIsFree = true,
     .asksAfterALoss = true},
    {.name = "EditorSave",
     .matches = [](const auto& request) { return PostEndsWith(request, "/voxel-object-data"); },
     .inCity = false,
     .before = [](Game& game, int attempt) { ToSaveAs(game, fmt::format("Hut{}", attempt)); },
     .ask = "key Enter",
     .done = "Saved",
     .failed = "Saving failed. Please try again.",
     .after = "tap OK\nkey Escape\nexpect \"Leave the editor?\"\ntap Leave",
     .asksAfterALoss = true},
};

/// A player whose trades go through a back end that can be killed or made to answer garbage.
class TradeJourney : public ProxiedJourney {
 protected:
  Holdings Read() const {
    Database db(server.DatabaseFile());
    const std::optional<Row> row = db.First(
        "SELECT u.vornCoin AS coin, u.vornCash AS cash, "
        "(SELECT COALESCE(SUM(count), 0) FROM properties WHERE userId = u._id) AS units, "
        "(SELECT count(*) FROM rentals WHERE renterId = u._id AND endedAt IS NULL) AS rentals, "
        "(SELECT count(*) FROM buildings WHERE ownerId = u._id) AS buildings, "
        "(SELECT count(*) FROM placements p JOIN buildings b ON b._id = p.buildingId WHERE b.ownerId = u._id) "
        "AS placements FROM users u WHERE u.username = 'mina'");
    if (!row) return {};
    return {row->Integer("coin"),    row->Integer("cash"),      row->Integer("units"),
            row->Integer("rentals"), row->Integer("buildings"), row->Integer("placements")};
  }

  /// Signed in, and in Seoul or at the title as the trade begins.
  static void ToStart(Game& game, const Trade& trade, int attempt) {
    game.Do(fmt::format("signin mina@example.com password123\nexpect \"{}\" 60", kTitle));
    if (trade.needsBuilding) game.Do(fmt::format("upload Hut{} teacup", attempt));
    if (!trade.inCity) return;
    game.Do("tap Seoul\nloaded\nexpect \"Let's go\" 60\ntap \"Let's go\"\nwait 0.5");
    if (game.Shows("Not again today")) game.Do("tap \"Not again today\"");
    game.CloseGifts();
  }
};

/// A player who trades through a back end that is killed or answers garbage at the moment of the trade.
class BreakTradeJourney : public TradeJourney, public testing::WithParamInterface<Trade> {
 protected:
  /// Each fault once, with kinds of garbage taken in turn across the trades; with LUMBROVANTER_BREAK_ALL, every kind.
  static std::vector<Break> Breaks(size_t trade) {
    std::vector<Break> breaks = {{Fault::Down}, {Fault::Dies}};
    const std::span<const Garbage> garbages = Garbages();
    for (size_t i = 0; i < garbages.size(); ++i) {
      // Those that read as no answer at all are what the asking after a loss is for.
      if (BreakAll() || i % std::size(kTrades) == trade || (kTrades[trade].asksAfterALoss && garbages[i].isFailure)) {
        breaks.push_back({Fault::Garbage, &garbages[i]});
      }
    }
    return breaks;
  }
};

TEST_P(BreakTradeJourney, AFailingBackEndNeitherLosesNorDoublesAndLeavesAWayOn) {
  const Trade& trade = GetParam();
  const size_t index = static_cast<size_t>(
      std::ranges::find(kTrades, std::string_view(trade.name), [](const Trade& it) { return it.name; }) - kTrades);
  {
    Game game = Launch("mina", {"--fast"});
    game.Do("signin mina@example.com password123");
  }
  if (trade.coin >= 0) {
    Database db(server.DatabaseFile());
    db.Run("UPDATE users SET vornCoin = ?, vornCash = ? WHERE username = 'mina'", trade.coin, trade.cash);
  }
  Game game = LaunchThroughProxy("mina");
  int attempt = 0;
  const auto tryOnce = [&](const Break* broken) -> std::optional<std::string> {
    ToStart(game, trade, attempt);
    trade.before(game, attempt++);
    if (broken && broken->fault == Fault::Down) server.Kill();
    if (broken && broken->fault == Fault::Dies) {
      Spoil(trade.matches, [this](RecordingListener::Reply& reply) {
        server.Kill();
        reply.body.clear();
        reply.cutOff = true;
      });
    }
    if (broken && broken->fault == Fault::Garbage) Spoil(trade.matches, broken->garbage->spoil);
    game.Do(trade.ask);
    return AwaitOneOf(game, {trade.done, trade.failed, kLost, kFailedLoad});
  };
  const auto end = [&](const std::optional<std::string>& shown, bool keep = false) {
    if (shown == trade.done && trade.undo && !keep) game.Do(trade.undo);
    if (shown == trade.done || shown == trade.failed) game.Do(trade.after);
    LeaveForTheTitle(game);
  };

  // A sound try first, to learn what one trade changes.
  const auto soundTry = [&](bool keep) {
    const Holdings start = Read() + (trade.needsBuilding ? Holdings{.buildings = 1} : Holdings{});
    const auto shown = tryOnce(nullptr);
    EXPECT_EQ(shown, trade.done);
    const Holdings change = Read() - start;
    end(shown, keep);
    return change;
  };
  // The free one is kept, so that every later one is paid for.
  if (trade.firstIsFree) soundTry(true);
  const Holdings change = soundTry(false);
  ASSERT_NE(change, Holdings{}) << "The trade changed nothing";
  game.TakeErrors();

  for (const Break& broken : Breaks(index)) {
    SCOPED_TRACE(broken.Name());
    const Holdings before = Read() + (trade.needsBuilding ? Holdings{.buildings = 1} : Holdings{});
    const auto seen = tryOnce(&broken);
    const int spoiled = Mend();
    if (broken.fault != Fault::Garbage) Revive();
    if (broken.fault != Fault::Down) EXPECT_GT(spoiled, 0) << "No such request was made";
    const Holdings after = Read();
    EXPECT_TRUE(after == before || after == before + change) << "before " << before << "\nafter " << after;
    if (seen == trade.done) EXPECT_EQ(after, before + change) << "Success was shown for a change not made";
    if (trade.asksAfterALoss && broken.fault == Fault::Garbage && after == before + change) {
      EXPECT_EQ(seen, trade.done) << "A change that was made was told as failed";
    }
    if (broken.fault == Fault::Down) {
      EXPECT_EQ(after, before) << "A dead server made a change";
      game.Shot(fmt::format("break_{}", trade.name));
    }
    end(seen);
    game.TakeErrors();  // Each failure is logged as an error, as it should be.
  }

  // The game and the back end agree again, and the next trade goes through.
  const Holdings before = Read() + (trade.needsBuilding ? Holdings{.buildings = 1} : Holdings{});
  EXPECT_EQ(tryOnce(nullptr), trade.done);
  EXPECT_EQ(Read(), before + change);
  end(trade.done);
  game.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Trades, BreakTradeJourney, testing::ValuesIn(kTrades),
                         [](const testing::TestParamInfo<Trade>& info) { return std::string(info.param.name); });

constexpr std::pair<int64_t, int64_t> kOneExported = {1, 1};

/// How many buildings of mina's have that name, and how many of those have their GLB.
std::pair<int64_t, int64_t> BuildingsNamed(const Path& database, const std::string& name) {
  Database db(database);
  const Row row =
      db.First(
            "SELECT count(*) AS held, count(b.babylonDataAssetId) AS exported FROM buildings b JOIN users u "
            "ON u._id = b.ownerId WHERE u.username = 'mina' AND b.name = ?",
            name)
          .value();
  return {row.Integer("held"), row.Integer("exported")};
}

/// The answer to a save as is lost or spoiled after the back end has made the building, or spoiled when it has not.
/// Neither is told as the other, and saving again never makes a second building.
TEST_F(TradeJourney, AnEditorSaveWhoseAnswerIsLostOrGarbledIsToldTrulyAndSavingAgainMakesNoSecondBuilding) {
  const Trade& save = kTrades[3];
  ASSERT_EQ(std::string_view(save.name), "EditorSave");
  {
    Game game = Launch("mina", {"--fast"});
    game.Do("signin mina@example.com password123");
  }
  Game game = LaunchThroughProxy("mina");
  const auto editAndSaveAs = [&](const std::string& name) {
    ToStart(game, save, 0);
    ToSaveAs(game, name);
    game.Do(save.ask);
  };
  const auto awaitExport = [&](const std::string& name) {
    for (int i = 0; i < 2 * kWayOnSeconds && BuildingsNamed(server.DatabaseFile(), name).second == 0; ++i) {
      game.Do("wait 0.5");
    }
  };
  int attempt = 0;

  // The server dies as it answers: the player cannot be told yet that it was made, and is told of the failure. The
  // same save once the server is back goes over the building that the first made.
  {
    SCOPED_TRACE("the server dying as it answers");
    const std::string name = fmt::format("Hut{}", attempt++);
    const int64_t before = Read().buildings;
    Spoil(save.matches, [this](RecordingListener::Reply& reply) {
      server.Kill();
      reply.body.clear();
      reply.cutOff = true;
    });
    editAndSaveAs(name);
    EXPECT_EQ(AwaitOneOf(game, {save.done, save.failed}), save.failed);
    EXPECT_GT(Mend(), 0);
    Revive();
    EXPECT_EQ(Read().buildings, before + 1) << "The dying server did not make the building";
    game.Do(fmt::format("tap OK\ntap \"Save as\"\ntype {}\nkey Enter", name));
    EXPECT_EQ(AwaitOneOf(game, {save.done, save.failed}), save.done);
    awaitExport(name);
    EXPECT_EQ(BuildingsNamed(server.DatabaseFile(), name), kOneExported);
    EXPECT_EQ(Read().buildings, before + 1);
    game.Do(save.after);
    LeaveForTheTitle(game);
    game.TakeErrors();
  }

  // A spoiled answer to a save that was made: the back end is asked, and the building is saved under its true id, so
  // its row and its GLB are the building's.
  for (const Garbage& garbage : Garbages()) {
    constexpr std::string_view kEach[] = {"mere bytes", "truncated", "error status", "cut off"};
    if (!BreakAll() && std::ranges::find(kEach, garbage.name) == std::end(kEach)) continue;
    SCOPED_TRACE(garbage.name);
    const std::string name = fmt::format("Hut{}", attempt++);
    const int64_t before = Read().buildings;
    Spoil(save.matches, garbage.spoil);
    editAndSaveAs(name);
    EXPECT_EQ(AwaitOneOf(game, {save.done, save.failed}), save.done);
    EXPECT_GT(Mend(), 0);
    EXPECT_TRUE(game.Shows(name)) << "The building's row is missing";
    awaitExport(name);
    EXPECT_EQ(BuildingsNamed(server.DatabaseFile(), name), kOneExported);
    EXPECT_EQ(Read().buildings, before + 1);
    game.Do(save.after);
    LeaveForTheTitle(game);
    game.TakeErrors();
  }

  // A garbled yes to a save that the back end refused is a failure, and the player may try again.
  {
    SCOPED_TRACE("a garbled yes to a refusal");
    const int64_t before = Read().buildings;
    Spoil(save.matches, [](RecordingListener::Reply& reply) { reply = {.body = "\x01\xfe garbage \xff"}; });
    editAndSaveAs(std::string(300, 'a'));
    EXPECT_EQ(AwaitOneOf(game, {save.done, save.failed}), save.failed);
    EXPECT_GT(Mend(), 0);
    EXPECT_EQ(Read().buildings, before);
    game.Do(fmt::format("tap OK\ntap \"Save as\"\ntype Hut{}\nkey Enter", attempt++));
    EXPECT_EQ(AwaitOneOf(game, {save.done, save.failed}), save.done);
    EXPECT_EQ(Read().buildings, before + 1);
    game.Do(save.after);
    LeaveForTheTitle(game);
    game.TakeErrors();
  }
}

}  // namespace
}  // namespace vorn
