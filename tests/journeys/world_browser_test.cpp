#include <gmock/gmock.h>

#include <set>

#include "game.h"
#include "platform/http/http.h"
#include "platform/storage/utf8.h"
#include "server/store/database.h"

namespace vorn {
namespace {

using testing::HasSubstr;

constexpr const char* kHome = "Where to today?";
constexpr int kTabs = 3;
constexpr const char* kOrders[kTabs] = {"Newest", "Most liked", "Most visited"};
constexpr const char* kKoreanOrders[kTabs] = {"최신", "좋아요", "방문"};

/// One card of the browser, as its "Cards" command prints it.
struct Card {
  std::string id, title;
  int likes = 0;
  bool liked = false;
  bool operator==(const Card&) const = default;
};

void PrintTo(const Card& card, std::ostream* out) {
  *out << card.id << '|' << card.title << '|' << card.likes << '|' << card.liked;
}

std::vector<Card> Parse(const std::vector<std::string>& lines) {
  std::vector<Card> cards;
  for (const std::string& line : lines) {
    std::vector<std::string> parts;
    for (const std::string_view part : Split(line, '|')) parts.emplace_back(part);
    if (parts.size() != 4) throw std::runtime_error("not a card: " + line);
    cards.push_back({parts[0], parts[1], std::stoi(parts[2]), parts[3] == "true"});
  }
  return cards;
}

/// Two players and the seeded residents' worlds.
class WorldBrowserJourney : public Journey {
 protected:
  Database Store() const { return Database(server.DatabaseFile()); }

  /// The public worlds in an order, as the server sorts them.
  std::vector<std::string> Listed(const char* order) const {
    std::vector<std::string> ids;
    for (const Row& row : Store().All("SELECT _id FROM worldCards WHERE status = 'public' ORDER BY CASE ? "
                                      "WHEN 'like' THEN likeCount WHEN 'visit' THEN visits END DESC, created DESC",
                                      order)) {
      ids.push_back(row.Text("_id"));
    }
    return ids;
  }
  std::string WorldOf(const std::string& name) const {
    return Store()
        .First("SELECT w._id FROM worlds w JOIN users u ON u._id = w.userId WHERE u.username = ?", name)
        .value()
        .Text("_id");
  }
  int64_t LikesOf(const std::string& worldId) const {
    return Store().First("SELECT likeCount FROM worldCards WHERE _id = ?", worldId).value().Integer("likeCount");
  }
  std::string StatusOf(const std::string& worldId) const {
    return Store().First("SELECT status FROM worlds WHERE _id = ?", worldId).value().Text("status");
  }

  static std::vector<Card> Cards(Game& game, int tab) {
    return Parse(game.Do(fmt::format("call \"More worlds\" Cards {}", tab)));
  }
  /// Scrolls the tab until it holds `count` cards.
  static std::vector<Card> ScrollToEnd(Game& game, int tab, size_t count) {
    return Parse(game.DoUntil(
        fmt::format("wheel -30\nwait 0.2\ncall \"More worlds\" Cards {}", tab),
        [&](const std::vector<std::string>& lines) { return lines.size() >= count; }, 60));
  }
  /// Until the home's own card, at its top, shows its switch with `caption`.
  static void ToOwnCard(Game& game, const char* caption) {
    game.Do(fmt::format("expect \"{}\" 20\nwait 0.5", caption));
  }
  static std::vector<std::string> IdsOf(const std::vector<Card>& cards) {
    std::vector<std::string> ids;
    for (const Card& card : cards) ids.push_back(card.id);
    return ids;
  }
};

TEST_F(WorldBrowserJourney, TwoPlayersPageLikeShareEnterAndHideAWorld) {
  // Ben comes first, so that Ann's world is the newest of all.
  {
    Game ben = Launch("ben", {"--fast"});
    ben.Do("signin ben@example.com password123");
  }
  Game ann = Launch("ann");
  ann.Do(fmt::format("signin ann@example.com password123\nexpect \"{}\" 20\nwait 2", kHome));
  const std::string annWorld = WorldOf("ann"), benWorld = WorldOf("ben");
  // The own card and the two newest stand side by side above the cities, and Seoul's card is in sight below them.
  ToOwnCard(ann, "Pub");
  ann.Shot("home_en");
  EXPECT_TRUE(ann.Shows("My world"));
  EXPECT_TRUE(ann.Shows("New world"));
  EXPECT_TRUE(ann.Shows("Seoul"));

  // The newest to the end in pages of eight, each world once; then the likes and the visits in their orders.
  ann.Do("tap Worlds\nwait 2");
  ann.Shot("worlds_newest_en");
  EXPECT_EQ(Cards(ann, 0).size(), 8) << "the first page";
  const std::vector<std::string> newest = Listed("newest");
  ASSERT_EQ(newest.size(), 22) << "20 public residents' worlds, Ann's and Ben's";
  EXPECT_EQ(newest.front(), annWorld);
  const std::vector<Card> all = ScrollToEnd(ann, 0, newest.size());
  EXPECT_EQ(IdsOf(all), newest);
  ann.Do("wheel -30\nwait 1");
  EXPECT_EQ(Cards(ann, 0).size(), newest.size()) << "nothing more is asked for, nor shown twice";
  const char* const orders[kTabs] = {"newest", "like", "visit"};
  for (int tab = 1; tab < kTabs; ++tab) {
    ann.Do(fmt::format("tap \"{}\"\nwait 2", kOrders[tab]));
    ann.Shot(fmt::format("worlds_{}_en", orders[tab]));
    EXPECT_EQ(IdsOf(ScrollToEnd(ann, tab, newest.size())), Listed(orders[tab])) << orders[tab];
  }
  EXPECT_NE(Listed("like"), newest);
  EXPECT_NE(Listed("visit"), Listed("like"));

  // Two quick taps on a like change the card and the server once.
  ann.Do("tap Newest\nwait 0.5");
  const Card liked = Cards(ann, 0).at(2);
  const int64_t likes = LikesOf(liked.id);
  ann.Do("call \"More worlds\" Like 0 2 2\nwait 1");
  EXPECT_EQ(Cards(ann, 0).at(2), (Card{liked.id, liked.title, liked.likes + 1, true}));
  EXPECT_EQ(LikesOf(liked.id), likes + 1);

  // Share copies the address, whose page gives the game's link; the game started with that link opens the world.
  const std::vector<std::string> shared = ann.Do("call \"More worlds\" Share 0 2\nexpect \"Link copied\" 5");
  ASSERT_EQ(shared.size(), 1);
  EXPECT_EQ(shared[0], server.Origin() + "/share/" + liked.id + "|Share via");
  HttpRequest page(HttpMethod::Get, server.Origin() + "/share/" + liked.id);
  const std::string link = "lumbrovanter://world?" + liked.id;
  EXPECT_THAT(page.SendAndWait().Text(), HasSubstr('"' + link + '"'));
  {
    Game ben = Launch("ben", {"--fast", link});
    ben.Do("signin ben@example.com password123\nexpect \"Let's go\" 60");
    EXPECT_THAT(ben.Do("call MyWorldManager Id").at(0), HasSubstr(liked.id));
  }

  // A card opens its world.
  ann.Do("call \"More worlds\" Enter 0 3\nexpect \"Let's go\" 60");
  EXPECT_THAT(ann.Do("call MyWorldManager Id").at(0), HasSubstr(newest[3]));
  ann.Do(fmt::format("tap \"Let's go\"\ntap Home\nexpect \"{}\" 30\nwait 1", kHome));

  // With the server gone, a like and a switch show what the server still holds.
  ann.Do("tap Worlds\nwait 0.5");
  const Card unliked = Cards(ann, 0).at(4);
  server.Kill();
  ann.Do("call \"More worlds\" Like 0 4 1\nwait 3");
  EXPECT_EQ(Cards(ann, 0).at(4), unliked);
  ann.Do("tap Cities\nwait 0.5");
  ToOwnCard(ann, "Pub");
  ann.Do("tap \"Status caption\"\nwait 3\nexpect Pub 5");
  server.Start();
  ann.TakeErrors();

  // Ann hides her world: a player who starts the game afterwards does not find it. Then she shows it again.
  ann.Do("tap \"Status caption\"\nexpect None 10\nwait 1");
  EXPECT_EQ(StatusOf(annWorld), "private");
  {
    Game ben = Launch("ben", {"--language", "ko"});
    ben.Do(fmt::format("signin ben@example.com password123\nexpect \"오늘은 어디로 갈까요?\" 20\nwait 2"));
    ToOwnCard(ben, "공개");
    ben.Shot("home_ko");
    ben.Do("tap 월드\nwait 2");
    ben.Shot("worlds_newest_ko");
    const std::vector<std::string> seen = IdsOf(ScrollToEnd(ben, 0, newest.size() - 1));
    EXPECT_EQ(seen, Listed("newest"));
    EXPECT_EQ(std::ranges::count(seen, annWorld), 0);
    EXPECT_EQ(std::ranges::count(seen, benWorld), 1);
    for (int tab = 1; tab < kTabs; ++tab) {
      ben.Do(fmt::format("tap {}\nwait 2", kKoreanOrders[tab]));
      ben.Shot(fmt::format("worlds_{}_ko", orders[tab]));
    }
  }
  ann.Do("tap \"Status caption\"\nexpect Pub 10\nwait 1");
  EXPECT_EQ(StatusOf(annWorld), "public");
}

}  // namespace
}  // namespace vorn
