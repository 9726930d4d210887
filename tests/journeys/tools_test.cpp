/*
 * Runs two tool scenes against a real server: one fills rooms with dummy players, the other
 * exports a building as a GLB file. The load test compares each game's status text with what
 * guests connected straight to the rooms are told. The export test signs in through environment
 * variables, waits for lines in the game's log, and then reads the stored file out of the database
 * and parses it. In both, order matters: rooms must fill in turn, and the administrator's account
 * must exist before the server restarts.
 */
#include <gmock/gmock.h>

#include <thread>

#include <tiny_gltf.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

#include "game.h"
#include "server/store/database.h"
#include "server/store/stored_files.h"
#include "support/room_guest.h"

namespace vorn {
namespace {

using testing::HasSubstr;

/// The status that `dump` shows, joined back into one text.
std::string StatusOf(Game& game) {
  // Puts a newline after each line, so one pattern can span the rows of the status.
  std::string all;
  for (const std::string& line : game.Do("dump")) all += line + "\n";
  return all;
}

class LoadTestJourney : public Journey {
 protected:
  // Starts the server with open rooms for each test of this class.
  LoadTestJourney() : Journey({"--open-rooms"}) {}
};

/// Whether a dummy's avatar stood up where the dummies appear: whole x from 60 to 79 and z from 15 to 24, at height 2.
bool InSpawnSquare(const wire::Spawn& spawn) {
  // Exact comparison is meant here: trunc leaves a whole number unchanged, so (60, 2, 15) passes,
  // while x = 60.5 or x = 80 does not.
  const Vec3 at = spawn.position;
  return spawn.path == "HumanDummy" && at.y == 2 && at.x >= 60 && at.x <= 79 && at.x == std::trunc(at.x) &&
         at.z >= 15 && at.z <= 24 && at.z == std::trunc(at.z);
}

TEST_F(LoadTestJourney, DummiesFillARoomAndMoveOnToTheNext) {
  // Room 0 holds two, and a guest is in it already.
  std::atomic<bool> stop = false;
  // Zero stands for not having joined yet; the test waits on it below.
  std::atomic<int> guestActor = 0;
  // Guards spawnsInRoom0 while the guest's thread is running.
  std::mutex seen;
  std::vector<wire::Spawn> spawnsInRoom0;
  // The guest needs polling all the time, while the test is held up in its steps, so it gets its
  // own thread. That thread uses the variables above by reference, so they must be declared before
  // it.
  std::jthread guest([&] {
    // With room for two, the guest leaves one place. The first dummy takes it, and the second has
    // to move on to room 1.
    RoomGuest holder(
        {.port = server.Settings().roomPort, .userId = "holder", .join = {"zn_WPKgTest0", {.maxPlayers = 2}}});
    while (!stop) {
      holder.Poll();
      guestActor = holder.actor;
      // Empties the queue on each round, as more than one spawn may have arrived since the last
      // poll.
      while (std::optional<wire::Spawn> spawn = holder.Take<wire::Spawn>()) {
        const std::scoped_lock guard(seen);
        spawnsInRoom0.push_back(*spawn);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (guestActor == 0 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Without the guest in room 0 the first two dummies would both fit there, and the room numbers
  // below would be wrong.
  ASSERT_NE(guestActor, 0);

  const std::vector<std::string> scene = {"--scene", "load-test"};
  Game first = Launch("dummy-a", scene);
  first.Do(R"(expect "Channel : zn_WPKgTest0")");
  Game second = Launch("dummy-b", scene);
  second.Do(R"(expect "Channel : zn_WPKgTest1")");
  // The closing quote ends the number, so a count such as 10 does not pass for 1.
  EXPECT_THAT(StatusOf(second), testing::ContainsRegex("ID : Dummy#[0-9]+\nChannel : zn_WPKgTest1\nAllPlayer : 1\""));
  Game third = Launch("dummy-c", scene);
  third.Do(R"(expect "AllPlayer : 2")");
  EXPECT_THAT(StatusOf(third), testing::ContainsRegex("ID : Dummy#[0-9]+\nChannel : zn_WPKgTest1\nAllPlayer : 2\""));
  // The form with spaces is expected of a game whose room somebody entered after it. The first and
  // third games were the last to enter their rooms and keep the plain form.
  second.Do(R"(expect " AllPlayer : 2")");
  EXPECT_THAT(StatusOf(second), testing::ContainsRegex("ID : Dummy#[0-9]+\n Channel : zn_WPKgTest1\n AllPlayer : 2\""));
  EXPECT_THAT(StatusOf(first), testing::ContainsRegex("ID : Dummy#[0-9]+\nChannel : zn_WPKgTest0\nAllPlayer : 2\""));
  first.Shot("load-test");

  // Each dummy stood one avatar up in the square: the first in room 0, the other two in room 1, where a late guest
  // is told of both.
  RoomGuest late({.port = server.Settings().roomPort, .userId = "late", .join = {"zn_WPKgTest1", {}}});
  std::vector<wire::Spawn> spawnsInRoom1;
  const auto lateGiveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (spawnsInRoom1.size() < 2 && std::chrono::steady_clock::now() < lateGiveUp) {
    while (std::optional<wire::Spawn> spawn = late.Take<wire::Spawn>()) spawnsInRoom1.push_back(*spawn);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The thread must have ended before spawnsInRoom0 is read below, because those reads take no
  // lock.
  stop = true;
  guest.join();
  ASSERT_EQ(spawnsInRoom0.size(), 1u);
  EXPECT_TRUE(InSpawnSquare(spawnsInRoom0[0])) << spawnsInRoom0[0].position.x << " " << spawnsInRoom0[0].position.z;
  ASSERT_EQ(spawnsInRoom1.size(), 2u);
  for (const wire::Spawn& spawn : spawnsInRoom1) {
    EXPECT_TRUE(InSpawnSquare(spawn)) << spawn.path << " " << spawn.position.x << " " << spawn.position.z;
  }
  // Different senders show that each dummy made its own avatar, and not one dummy both.
  EXPECT_NE(spawnsInRoom1[0].sender, spawnsInRoom1[1].sender);
}

class GlbExportJourney : public Journey {
 protected:
  // Names the administrator by the address that SignUp("boss") registers.
  GlbExportJourney() : Journey({"--admin", "boss@example.com"}) {}

  /// Makes the account, with the password of every journey.
  void SignUp(const std::string& name) {
    // The game is a temporary, closed again once the sign-in steps are done.
    Launch(name, {"--fast"}).Do(fmt::format("signin {}@example.com password123", name));
  }

  /// The account, for a game started while this lives.
  struct Account {
    explicit Account(const std::string& name) {
      setenv("LUMBROVANTER_GLB_EXPORT_EMAIL", (name + "@example.com").c_str(), 1);
      setenv("LUMBROVANTER_GLB_EXPORT_PASSWORD", "password123", 1);
    }
    // Clears the variables, so a game launched later does not sign in as this account.
    ~Account() {
      unsetenv("LUMBROVANTER_GLB_EXPORT_EMAIL");
      unsetenv("LUMBROVANTER_GLB_EXPORT_PASSWORD");
    }
  };
  /// The export scene, signed in as that account through the environment.
  Game ExportScene(const std::string& name) {
    // The returned game is made before this local is destroyed, so the launch still sees the
    // variables.
    const Account account(name);
    return Launch(name, {"--scene", "glb-export"});
  }
  static void Load(Game& game, const std::string& buildingId) {
    game.Do(fmt::format("tap \"Building id\"\ntype \"{}\"\ntap Load", buildingId));
  }
  static void AwaitLog(Game& game, const std::string& text) {
    // Up to 60 waits of half a second, about 30 seconds in all, ending as soon as the text is
    // there.
    for (int tries = 0; tries < 60 && game.LogText().find(text) == std::string::npos; ++tries) game.Do("wait 0.5");
    // A failed ASSERT leaves this helper but not the test that called it; the failure is recorded
    // and the test's next step still runs.
    ASSERT_THAT(game.LogText(), HasSubstr(text));
  }
  std::optional<std::string> StoredGlb(const std::string& buildingId) const {
    Database db(server.DatabaseFile());
    // Asks for the row first, so a building without a GLB gives nullopt and is told apart from one
    // with a stored file.
    if (!db.First("SELECT 1 FROM files WHERE ownerId = ? AND kind = ?", buildingId, file_kind::kGlb))
      return std::nullopt;
    return GetFile(db, buildingId, file_kind::kGlb);
  }
};

TEST_F(GlbExportJourney, AnAdministratorReExportsASeededBuildingAndAPlainUserCannot) {
  SignUp("boss");
  SignUp("ann");
  // The restart has to come after both sign-ups, so that the boss account exists when the server
  // looks for its administrator.
  server.Stop();
  server.Start();  // the administrator is named at the start
  std::string buildingId, title;
  {
    // The block closes this connection before the games start.
    Database db(server.DatabaseFile());
    const auto building = db.First("SELECT _id, name FROM buildings ORDER BY rowid LIMIT 1");
    ASSERT_TRUE(building);
    buildingId = building->Text("_id");
    title = building->Text("name");
  }

  Game boss = ExportScene("boss");
  Load(boss, buildingId);
  // The title in the log shows that the building has loaded; Export is tapped after that.
  AwaitLog(boss, "info " + title);
  boss.Do("tap Export");
  // "info Succeed" is not contained in "info Login Succeed", so the login line cannot end this
  // wait early.
  AwaitLog(boss, "info Succeed");
  const std::string log = boss.LogText();
  EXPECT_THAT(log, HasSubstr("info Login Succeed"));
  EXPECT_THAT(log, testing::ContainsRegex("info [0-9]+ Bytes"));
  // The mesh's byte count and the GLB's, each a bare number.
  EXPECT_THAT(log, testing::ContainsRegex("info [0-9]+\n.*info [0-9]+\n"));
  EXPECT_THAT(log, testing::Not(HasSubstr("password123")));

  const std::optional<std::string> glb = StoredGlb(buildingId);
  ASSERT_TRUE(glb);
  tinygltf::TinyGLTF reader;
  tinygltf::Model model;
  std::string error, warning;
  // Parsing is fatal on failure, because everything below indexes into the model.
  ASSERT_TRUE(reader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(glb->data()),
                                          static_cast<unsigned>(glb->size())))
      << error;
  ASSERT_EQ(model.scenes.size(), 1u);
  EXPECT_EQ(model.scenes[0].name, buildingId);
  std::vector<std::string> roots;
  for (const int node : model.scenes[0].nodes) roots.push_back(model.nodes[node].name);
  ASSERT_FALSE(roots.empty());
  EXPECT_EQ(roots[0], title) << "the copy comes first, by the building's name";
  for (const std::string& root : roots) EXPECT_THAT(log, HasSubstr("info " + root)) << "each listed root is logged";
  // The export is flat: no node has children, so the scene's list of roots is complete.
  for (const tinygltf::Node& node : model.nodes) EXPECT_TRUE(node.children.empty()) << node.name << " is listed itself";
  // Every corner of the building picks a colour from the palette's upper row, which glTF counts from the top.
  const tinygltf::Mesh& mesh = model.meshes.at(model.nodes[model.scenes[0].nodes[0]].mesh);
  const tinygltf::Accessor& uvs = model.accessors.at(mesh.primitives.at(0).attributes.at("TEXCOORD_0"));
  const tinygltf::BufferView& view = model.bufferViews.at(uvs.bufferView);
  // The data starts at the buffer plus the view's offset plus the accessor's. It is read as packed
  // float pairs, u at 2 * i and v at 2 * i + 1, without looking at a stride.
  const auto* uv =
      reinterpret_cast<const float*>(model.buffers.at(view.buffer).data.data() + view.byteOffset + uvs.byteOffset);
  for (size_t i = 0; i < uvs.count; ++i) {
    // Counted from the top, 0.25 is the middle of the upper half of the texture.
    ASSERT_NEAR(uv[2 * i + 1], 0.25f, 1e-4f);
    ASSERT_TRUE(uv[2 * i] > 0 && uv[2 * i] < 1);
  }
  EXPECT_FALSE(model.images.empty());

  // Ann loads the same building successfully first, so what fails for her is the export and not
  // the loading.
  Game ann = ExportScene("ann");
  Load(ann, buildingId);
  AwaitLog(ann, "info " + title);
  ann.Do("tap Export\nwait 2");
  EXPECT_THAT(ann.LogText(), testing::Not(HasSubstr("info Succeed")));
  EXPECT_EQ(StoredGlb(buildingId), glb) << "the plain user's upload changed nothing";
  ann.TakeErrors();
}

}  // namespace
}  // namespace vorn
