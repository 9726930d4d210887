/*
 * Covers a player's personal world: its building slots, its settings and visibility, the paged
 * list of public worlds, the worlds that the server seeds for its residents, and pets. Ann and Bob
 * act through HTTP, and where a state cannot be reached that way the tests open the server's
 * database and change or count rows directly. World data is fetched anew after a change, because a
 * parsed world is a snapshot that does not follow the server.
 */
#include "backend/records/my_world.h"
#include "platform/image/image.h"
#include "server/api_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

struct PersonalWorlds : ApiTest {
  // Asks for the owner's own world. A reply without a result makes value() throw, which fails the
  // test at once.
  static MyWorldData WorldOf(const Visitor& owner) {
    return ParseJson<MyWorldDataResponse>(owner.Get("user/my-world").text).result.value();
  }

  // The order matters: Ann signs up before Bob, and the list sorted by newest relies on that.
  Visitor ann = NewPlayer("Ann");
  Visitor bob = NewPlayer("Bob");
};

TEST_F(PersonalWorlds, SlotsKeepTheirIdsAndHoldOwnBuildingsOnly) {
  // Kept from before any change, so that its slot ids can be compared with those after the slot
  // was filled and emptied.
  MyWorldData world = WorldOf(ann);
  EXPECT_EQ(world.GetVoxelList(MyWorldType::Indoor).size(), kMyWorldSlotsPerType);
  EXPECT_EQ(world.GetVoxelList(MyWorldType::Outdoor).size(), kMyWorldSlotsPerType);
  const std::string slot = "user/my-world-voxel/" + world.myWorldVoxel[2]._id;
  // Gives back only the status. The slot is one of Ann's whoever sends the request, and a missing
  // building stands for an empty slot.
  const auto fill = [&](const Visitor& who, std::optional<std::string> building) {
    return who.PostJson(slot, ToJson(MyWorldVoxelObject{.voxelObjectDatumId = building, .rotation = XYZW(0, 1, 0, 0)}))
        .status;
  };
  const std::string hut = ann.Build("Hut");
  // Two different refusals: Ann may use the slot but not Bob's building, which gives 403, while to
  // Bob the slot of another player does not exist, which gives 404 even with a building of his
  // own.
  EXPECT_EQ(fill(ann, bob.Build("Shed")), 403);
  EXPECT_EQ(fill(bob, bob.Build("Barn")), 404);
  EXPECT_EQ(fill(ann, std::nullopt), 200);
  EXPECT_EQ(fill(ann, hut), 200);
  EXPECT_EQ(WorldOf(ann).myWorldVoxel[2].voxelObjectDatumId, hut);
  EXPECT_EQ(WorldOf(ann).myWorldVoxel[2].rotation, XYZW(0, 1, 0, 0));

  EXPECT_EQ(ann.Delete(slot)["result"], true);
  EXPECT_EQ(WorldOf(ann).myWorldVoxel[2].voxelObjectDatumId, std::nullopt);
  // Emptying a slot clears its building but does not replace the slot, so ids that a client
  // already holds stay valid.
  EXPECT_EQ(WorldOf(ann).myWorldVoxel[2]._id, world.myWorldVoxel[2]._id);
}

TEST_F(PersonalWorlds, VisitorsSeeChangesButNoEmail) {
  ann.Post("user/my-world/type", {{"type", "indoor"}});
  ann.Post("user/my-world/title", {{"title", "우리 집"}});
  ann.Post("user/my-world/theme", {{"themeIndex", "2"}});
  ann.Upload("user/my-world/thumbnail", {{"thumbnail", ToBytes("a view")}});
  const std::string path = "user/my-world/" + WorldOf(ann)._id;
  // The same request toggles the like: the first sets it and the second takes it back. The count
  // is compared with the bool itself, so it has to be 1 and then 0.
  for (const bool liked : {true, false}) {
    bob.Post(path + "/like");
    EXPECT_EQ(bob.Get(path)["result"]["userLiked"], liked);
    EXPECT_EQ(WorldOf(ann).likeCount, liked);
  }
  const Reply seen = bob.Get(path);
  // An address cannot do without an @, so looking for that one character in the raw text covers
  // any field that might leak one.
  EXPECT_THAT(seen.text, testing::Not(testing::HasSubstr("@")));
  const MyWorldData world = ParseJson<MyWorldDataResponse>(seen.text).result.value();
  EXPECT_EQ(std::tuple(world.type, world.title, world.themeIndex), std::tuple("indoor", "우리 집", 2));
  EXPECT_EQ(stranger.Get(world.thumbnail).text, "a view");
  EXPECT_THAT(stranger.Get("/share/" + world._id).text,
              testing::HasSubstr("\"lumbrovanter://world?" + world._id + '"'));

  // A private world answers 404 to others, as if it did not exist, while its owner still gets it.
  ann.Post("user/my-world/status", {{"status", "private"}});
  EXPECT_EQ(bob.Get(path).status, 404);
  EXPECT_EQ(ann.Get(path).status, 200);
  EXPECT_EQ(ann.Get("user/my-world/properties").status, 404) << "a world's id, not the properties of a user my-world";
}

TEST_F(PersonalWorlds, TheListPagesThroughPublicWorlds) {
  // The seeded residents' worlds aside.
  Database(server.DatabaseFile()).Run("UPDATE users SET frozen = 1 WHERE _id IN (SELECT userId FROM identities)");
  // Three worlds remain listed: Ann's, Bob's and Cy's. Shy's is private and Gone's account is
  // frozen, so neither may count towards the total.
  NewPlayer("Cy");
  NewPlayer("Shy").Post("user/my-world/status", {{"status", "private"}});
  NewPlayer("Gone").Post("/auth/user/freeze");
  bob.Post("user/my-world/" + WorldOf(ann)._id + "/like");
  ann.Post("user/my-world/" + WorldOf(bob)._id + "/visit");
  // Two to a page makes two pages of three worlds. The totals are checked on each call, so they
  // must hold even for a page past the end.
  const auto titles = [&](int page, const char* order) {
    const Json list =
        ann.Get(fmt::format("page/my-account/all-my-world?page={}&limit=2&order={}", page, order))["result"];
    EXPECT_EQ(list["total"], 3);
    EXPECT_EQ(list["lastPage"], 2);
    return Column(list["data"], "title");
  };
  EXPECT_THAT(titles(1, "newest"), ElementsAre("Cy", "Bob"));
  EXPECT_THAT(titles(2, "newest"), ElementsAre("Ann"));
  // Ann has the only like. Bob and Cy tie at none, and the newer world comes first among equals;
  // the visits below work the same way with Bob in front.
  EXPECT_THAT(titles(1, "like"), ElementsAre("Ann", "Cy"));
  EXPECT_THAT(titles(1, "visit"), ElementsAre("Bob", "Cy"));
  // The offset of this page, about twice INT32_MAX, does not fit in 32 bits. The reply must still
  // be an empty page and not an error or the first page again.
  EXPECT_THAT(titles(INT32_MAX, "like"), ElementsAre());
}

TEST_F(PersonalWorlds, TheResidentsWorldsFillEveryOrderAndStayAsChanged) {
  // Collects the ids of the residents' worlds in the given order. Ann's and Bob's are skipped, and
  // the limit of 100 puts the rest on one page.
  const auto seeded = [&](const char* order) {
    std::vector<std::string> ids;
    const Json list = ann.Get(fmt::format("page/my-account/all-my-world?page=1&limit=100&order={}", order))["result"];
    for (const Json& world : list["data"].AsArray()) {
      if (world["userId"] == ann.id || world["userId"] == bob.id) continue;
      ids.push_back(world["_id"].AsText());
      EXPECT_EQ(world["status"], "public");
      // The thumbnail is fetched and decoded, so a dead path or a damaged picture fails here as
      // well as a wrong size.
      EXPECT_EQ(Image::Decode(AsBytes(stranger.Get(world["thumbnail"].AsText()).text))->Size(), Vec2i(960, 540));
    }
    return ids;
  };
  const std::vector<std::string> newest = seeded("newest"), liked = seeded("like"), visited = seeded("visit");
  EXPECT_EQ(newest.size(), 20);
  // Equal lists would mean that likes or visits do not differ enough among the residents to give
  // an order of their own.
  EXPECT_NE(newest, liked);
  EXPECT_NE(newest, visited);
  EXPECT_NE(liked, visited);

  Database db(server.DatabaseFile());
  const auto count = [&](Sql query) { return db.First(query)->Integer("n"); };
  // The private ones come on top of the 20 listed above, which the public list leaves out.
  EXPECT_EQ(count("SELECT count(*) AS n FROM worlds WHERE status = 'private'"), 2);
  EXPECT_EQ(count("SELECT count(*) AS n FROM worlds WHERE type = 'outdoor' AND themeIndex = 3"), 1);
  // The inner join drops empty slots, so this counts only filled slots whose building belongs to
  // somebody other than the owner of the world.
  EXPECT_EQ(count("SELECT count(*) AS n FROM worldSlots s JOIN worlds w ON w._id = s.myWorldId "
                  "JOIN buildings b ON b._id = s.voxelObjectDatumId WHERE b.ownerId != w.userId"),
            0);
  // Only slots of the type that the world is set to count, since a building in the other type
  // would leave the shown side empty.
  EXPECT_GE(count("SELECT count(*) AS n FROM worlds w WHERE EXISTS (SELECT 1 FROM worldSlots s WHERE "
                  "s.myWorldId = w._id AND s.type = w.type AND s.voxelObjectDatumId IS NOT NULL)"),
            20);

  // A resident's changes outlast the next start.
  db.Run("UPDATE worlds SET title = 'mine now' WHERE _id = ?", newest[0]);
  // Taken before the restart: seeding at the next start must neither add worlds again nor put the
  // old title back.
  const int64_t worlds = count("SELECT count(*) AS n FROM worlds");
  server.Stop();
  server.Start();
  EXPECT_EQ(count("SELECT count(*) AS n FROM worlds"), worlds);
  EXPECT_EQ(db.First("SELECT title FROM worlds WHERE _id = ?", newest[0])->Text("title"), "mine now");
}

TEST_F(PersonalWorlds, OnePetOfAKindAndOneActive) {
  const auto adopt = [&](const std::string& product) {
    return ann.Post("user/my-pet", {{"productId", product}, {"name", "바둑이"}});
  };
  // The last part of the path names what to change, and the value travels as text even for a flag
  // or a number.
  const auto set = [](const Visitor& who, const Json& pet, const char* what, const char* data) {
    return who.Post(fmt::format("user/my-pet/{}/{}", pet["_id"].AsText(), what), {{"data", data}}).status;
  };
  const auto active = [&] { return ann.Get("user/my-pet/active")["result"]; };
  const Json dog = adopt(buildSettings.dogProductId)["result"];
  const Json cat = adopt(buildSettings.catProductId)["result"];
  EXPECT_EQ(dog["status"], 100);
  EXPECT_EQ(adopt(buildSettings.dogProductId).status, 409);
  // Adopting does not activate a pet, and having none active is an explicit null rather than a
  // 404.
  EXPECT_EQ(ann.Get("user/my-pet/active").text, R"({"result":null})");
  EXPECT_EQ(set(bob, dog, "active", "true"), 404);

  // A time far in the past makes any renewal of the stamp visible without waiting for the clock.
  const char* longAgo = "2001-01-01T00:00:00.000Z";
  Database(server.DatabaseFile()).Run("UPDATE pets SET lastStatusUpdatedAt = ?", longAgo);
  set(ann, dog, "active", "true");
  set(ann, cat, "active", "true");
  set(ann, dog, "active", "false");
  set(ann, cat, "name", "나비");
  // Dog first, then cat. Activating the cat put the dog to rest, and switching off the resting dog
  // afterwards must not touch the cat.
  EXPECT_THAT(Column(ann.Get("user/my-pet")["result"], "active"), ElementsAre(false, true));
  EXPECT_EQ(active()["name"], "나비");
  // Activating and renaming leave the stamp alone; only the change of status below renews it.
  EXPECT_EQ(active()["lastStatusUpdatedAt"], longAgo);
  set(ann, cat, "status", "-5");
  // The -5 that was sent is raised to the lower bound of 0.
  EXPECT_EQ(active()["status"], 0);
  EXPECT_NE(active()["lastStatusUpdatedAt"], longAgo);
}

}  // namespace
}  // namespace vorn
