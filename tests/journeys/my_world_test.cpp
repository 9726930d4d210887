/*
 * Two journeys drive real game programs through a personal world with scripted taps and then check
 * what the server's database kept. In the first, Ann uploads models, builds in her world, changes
 * its theme and title, leaves, and comes back in a new process; Ben then enters the same world as
 * a visitor. In the second, products are written straight into her inventory and used in the
 * world. The steps depend on each other: later checks compare against places, pictures and
 * placements recorded earlier.
 */
#include <gmock/gmock.h>

#include "game.h"
#include "server/store/database.h"
#include "server/store/stored_files.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Two players in the first one's personal world.
class MyWorldJourney : public Journey {
 protected:
  // Reads the server's own file through a fresh connection. The world must exist, since value() is
  // taken without a check.
  int VisitsOf(const std::string& worldId) const {
    Database db(server.DatabaseFile());
    return static_cast<int>(db.First("SELECT visits FROM worlds WHERE _id = ?", worldId).value().Integer("visits"));
  }
  std::optional<Image> StoredThumbnail(const std::string& worldId) const {
    Database db(server.DatabaseFile());
    // The row is looked for first, so a world without a thumbnail gives nullopt and GetFile is
    // asked only for a file that is there.
    if (!db.First("SELECT 1 FROM files WHERE ownerId = ? AND kind = ?", worldId, file_kind::kWorldThumbnail)) {
      return std::nullopt;
    }
    return Image::Decode(ToBytes(GetFile(db, worldId, file_kind::kWorldThumbnail)));
  }
  /// The share of pixels that plainly differ between two pictures of one size.
  static double ChangedShare(const Image& a, const Image& b) {
    // The bound is on the three channel differences added together: 16 + 16 + 16 = 48 does not
    // count as changed, 17 + 16 + 16 = 49 does.
    constexpr int kPlain = 48;
    // Pictures of unequal size count as wholly changed, which also keeps the shared index below
    // inside both pixel lists.
    if (a.Size() != b.Size()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
      const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
      changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kPlain;
    }
    return static_cast<double>(changed) / static_cast<double>(a.Pixels().size());
  }
  static std::string Link(const std::string& worldId) { return "lumbrovanter://world?" + worldId; }
};

TEST_F(MyWorldJourney, AnnFurnishesHerWorldAndBenVisitsIt) {
  {
    // The braces end this game before the next launch uses the profile "ann" again; a profile
    // still in use would be refused.
    Game ann = Launch("ann");
    ann.Do("signin ann@example.com password123\nupload House teacup\nupload Tower clock-tower");
  }
  const std::string world = WorldOf("ann");
  std::optional<Image> empty;
  {
    Game ann = Launch("ann", {Link(world)});
    ann.Do("signin ann@example.com password123\nexpect \"Let's go\" 60");
    const std::string log = ann.LogText();
    for (const char* step : {"Loading1/3", "Loading2/3", "Loading3/3"}) EXPECT_THAT(log, HasSubstr(step));
    EXPECT_THAT(log, testing::Not(HasSubstr("Loading4/3")));
    ann.Do("tap \"Let's go\"\nwait 1");
    // This is the baseline for the pixel comparison near the end, so it has to be read before the
    // first building is placed.
    empty = StoredThumbnail(world);
    ASSERT_TRUE(empty) << "the first visit's thumbnail, without buildings";

    // She walks, jumps, speaks and greets.
    const Vec3 start = ann.Where();
    ann.Do("stick 0 1 1\ntap Jump\nwait 1");
    EXPECT_GT(glm::distance(start, ann.Where()), 1.0f);
    ann.Do("tap ChatInput\ntype Welcome home!\nkey Enter\nexpect \"Welcome home!\" 5");
    ann.Do("tap Gestures\nwait 0.5");
    ann.Do("tap Soul\nwait 1");

    // Both buildings, one turned; the other replaced, and a third placed and taken away.
    ann.Do("call MyWorldController Tile 0\ntap House\nwait 1\ntap \"Turn right\"\ntap Place\nwait 1");
    ann.Do("call MyWorldController Tile 1\ntap Tower\nwait 1\ntap Place\nwait 1");
    // Plot 1 must be emptied of the Tower before the House goes in. This House is not turned, so
    // its angle stays 0, while the one on plot 0 was turned once and reads 90.
    ann.Do("call MyWorldController Tile 1\nwait 0.5\ntap Remove\nwait 0.5\ntap House\nwait 1\ntap Place\nwait 1");
    ann.Do("call MyWorldController Tile 2\ntap Tower\nwait 1\ntap Place\nwait 1");
    // Plot 2 ends up empty, so it must be missing from the expected list below.
    ann.Do("call MyWorldController Tile 2\nwait 0.5\ntap Remove\nwait 0.5\ntap close\nwait 1");
    // The list goes in the order the buildings came, which the plots do not depend on.
    const auto placed = testing::UnorderedElementsAre("0|House|90|true", "1|House|0|true");
    EXPECT_THAT(ann.Do("call MyWorldController Placed"), placed);

    // Another outdoor theme, the Townhouse and back.
    ann.Do("tap Theme\ntap Campground\ntap Change\nwait 2");
    EXPECT_THAT(ann.Do("call MyWorldController Placed"), placed) << "the buildings moved to their plots";
    ann.Do("tap Theme\ntap Townhouse\ntap Change\nwait 2");
    EXPECT_TRUE(ann.Do("call MyWorldController Placed").empty()) << "the Townhouse has its own placements";
    ann.Do("tap Theme\ntap \"Amusement Park\"\ntap Change\nwait 2");
    // Coming back to an outdoor theme brings the same list again, so the empty Townhouse did not
    // erase it.
    EXPECT_THAT(ann.Do("call MyWorldController Placed"), placed);

    // Waiting for the confirmation keeps her from leaving before the title is updated; the next
    // launch looks for it.
    ann.Do(
        "call TitleSign Edit\ntap \"Type a title\"\ntype Ann's park\ntap Change\n"
        "expect \"My world title updated\" 10\ntap OK");
    ann.Do("tap Moon\nwait 0.5\ntap Sun\ntap Weather\ntap Weather\ntap Weather\nwait 0.5");
    ann.Do(
        "tap Photo\nwait 0.5\ntap ShotButton\nwait 1\ntap \"Save to my pictures\"\n"
        "expect \"download folder\" 5");
    ann.Do("tap Home\nexpect \"Where to today?\" 30");
  }
  {
    // A new process remembers nothing of the last one, so the placements and the title seen here
    // must have been stored.
    Game ann = Launch("ann", {Link(world)});
    ann.Do("signin ann@example.com password123\nexpect \"Let's go\" 60\nwait 1");
    // A stored building's name is not part of its placement.
    EXPECT_THAT(ann.Do("call MyWorldController Placed"), testing::UnorderedElementsAre("0||90|true", "1||0|true"));
    EXPECT_THAT(ann.Do("call MyWorldManager Id").at(0), HasSubstr("|true|Ann's park"));
  }
  const std::optional<Image> thumbnail = StoredThumbnail(world);
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->Size(), Vec2i(960, 540));
  // Two houses on the front plots fill a few percent of the view; the weather and the light are back as they began.
  const double changed = ChangedShare(*thumbnail, *empty);
  // Of 960 x 540 = 518,400 pixels, more than 5,184 must differ from the picture of the empty
  // world.
  EXPECT_GT(changed, 0.01) << "the thumbnail shows the buildings";
  if (const char* folder = std::getenv("LUMBROVANTER_SHOTS")) {
    EXPECT_TRUE(WriteFile(Path(folder) / "my_world_thumbnail.png", thumbnail->EncodePng()));
  }

  Game ben = Launch("ben", {"--language", "ko"});
  ben.Do("signin ben@example.com password123\nworld " + world + "\nexpect \"시작하기\" 60\ntap 시작하기");
  // Ann has entered twice by now, yet the count is 1: an owner's own visits are not counted.
  EXPECT_EQ(VisitsOf(world), 1);
  ben.Do("call MyWorldController Tile 1\nwait 0.5");
  // Nothing showing is only meaningful after the half second's wait, which gives a panel time to
  // open.
  EXPECT_FALSE(ben.Shows("창작물 배치")) << "a plot does nothing for a visitor";
  ben.Do("call TitleSign Edit\nwait 0.5");
  EXPECT_FALSE(ben.Shows("마이월드 제목"));
  ben.Do("tap Theme\nexpect \"방문자는 변경할 수 없습니다\" 5");
}

TEST_F(MyWorldJourney, HerInventoryDressesHerGrowsHerAndSummonsHerBoardInTheWorld) {
  {
    Game ann = Launch("ann", {"--fast"});
    ann.Do("signin ann@example.com password123");
  }
  const std::string world = WorldOf("ann");
  {
    // The items are added while no game of hers is running, so the next sign-in finds them. The
    // row's id is built from the product, which keeps the three rows apart.
    Database db(server.DatabaseFile());
    const std::string userId = db.First("SELECT _id FROM users WHERE username = 'ann'").value().Text("_id");
    for (const char* product : {"pr_9f73f88c7fce", "pr_1fff2882a5eb", "pr_d2c4fa337f95"}) {
      db.Run("INSERT INTO properties VALUES (?, ?, ?, NULL, ?, 1, 0, 0)", std::string("pp_") + product, userId, product,
             Timestamp());
    }
  }
  Game ann = Launch("ann", {Link(world)});
  ann.Do("signin ann@example.com password123\nexpect \"Let's go\" 60\ntap \"Let's go\"\nwait 1");
  ann.Do("tap Inventory\nexpect Inventory\nwait 1");
  ann.Shot("my_world_inventory");
  ann.Do("tap \"교복 남자\"\nexpect Throw\ntap UseItem\nexpect \"Changed to School boy character.\" 10\nwait 2");
  // Taken after the costume change and before the potion and the board, so the distance check
  // below covers both of those.
  const Vec3 standing = ann.Where();
  ann.Do("tap Items\nwait 1\ntap 거대거대\nexpect Throw\ntap UseItem\nexpect \"Giant Potion Item Used.\" 10\nwait 1");
  ann.Shot("my_world_potion");
  ann.Do("tap Inventory\ntap Rides\nwait 1\ntap 보드\nexpect Throw\ntap UseItem\nexpect \"Riding your vehicle\" 10");
  ann.Shot("my_world_vehicle");
  EXPECT_LT(glm::distance(standing, ann.Where()), 1.0f) << "the avatar stays where it stood";
  ann.Do("tap close\nwait 0.5\ntap Avatar\nexpect \"Dress up\" 10\nwait 1");
  ann.Shot("my_world_avatar_panel");
  ann.Do("tap CloseAvatar\nwait 0.5\ntap Home\nexpect \"Where to today?\" 30");
}

}  // namespace
}  // namespace vorn
