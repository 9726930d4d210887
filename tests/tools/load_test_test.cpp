/*
 * Tests a dummy player that joins load-test rooms on a local server. Guests take the places in
 * room 0, the dummy moves on to room 1, and its label shows nickname, channel and player count.
 * StepPolling drives both sides, the scene by steps and the guests by polls. A second fixture
 * starts the server without open rooms, where the dummy must stay outside.
 */
#include <gmock/gmock.h>

#include "platform/rooms/view.h"
#include "platform/widgets/canvas.h"
#include "player/look/customizer.h"
#include "scenes/tools/tool_scenes.h"
#include "support/local_server.h"
#include "support/room_guest.h"
#include "support/scene_test.h"
#include "tools/load_test/relmo_dummy.h"

namespace vorn {
namespace {

using testing::MatchesRegex;

class LoadTestTest : public SceneTest {
 protected:
  explicit LoadTestTest(std::vector<std::string> arguments = {"--open-rooms"}) : server(std::move(arguments)) {
    server.FillBuildSettings();
    RegisterLoadTestTemplate();
  }

  /// A guest in a test room, kept polled while the scene steps.
  RoomGuest& Guest(std::string userId, std::string room, int limit = 0) {
    // Each guest is held by pointer, so the reference returned here stays valid when the vector
    // grows.
    guests.push_back(std::make_unique<RoomGuest>(RoomGuest::Ticket{.port = server.Settings().roomPort,
                                                                   .userId = std::move(userId),
                                                                   .join = {std::move(room), {.maxPlayers = limit}}}));
    return *guests.back();
  }
  bool StepPolling(const std::function<bool()>& done, float seconds = 20) {
    // The polling sits inside the condition so that it runs at each check, before done looks at
    // the guests' state.
    return StepUntil(
        [&] {
          for (const auto& guest : guests) guest->Poll();
          return done();
        },
        seconds);
  }
  RelmoDummy& MakeDummy() {
    return Make<RelmoDummy>([](RelmoDummy& dummy) { dummy.Info = Object::Create("Info").Add<Label>(); });
  }

  LocalServer server;
  std::vector<std::unique_ptr<RoomGuest>> guests;
};

TEST_F(LoadTestTest, AFullRoomSendsTheDummyToTheNextNumber) {
  RoomGuest& first = Guest("guest-a", "zn_WPKgTest0", 2);
  ASSERT_TRUE(StepPolling([&] { return first.actor != 0; }));
  // Room 0 was made for two players. This guest must be inside before the dummy is made, or the
  // dummy could take the last place.
  RoomGuest& second = Guest("guest-b", "zn_WPKgTest0");
  ASSERT_TRUE(StepPolling([&] { return second.actor != 0; }));

  RelmoDummy& dummy = MakeDummy();
  ASSERT_TRUE(StepPolling([&] { return dummy.isConnecting; }));
  EXPECT_EQ(dummy.RoomNum, 1);
  EXPECT_THAT(dummy.Nickname(), MatchesRegex("Dummy#[1-9][0-9]{0,3}"));
  EXPECT_EQ(dummy.Info->text, fmt::format("ID : {}\nChannel : zn_WPKgTest1\nAllPlayer : 1", dummy.Nickname()));
  EXPECT_EQ(Rooms::LocalPlayer().userId, dummy.Nickname());

  const auto bodies = Object::FindAllOfType<Customizer>();
  ASSERT_EQ(bodies.size(), 1u);
  const Vec3 spawn = bodies[0]->object.Position();
  EXPECT_EQ(spawn.y, 2);
  // A spawn point is a whole number on both axes, with x from 60 to 79 and z from 15 to 24.
  EXPECT_TRUE(spawn.x >= 60 && spawn.x <= 79 && spawn.x == std::trunc(spawn.x)) << spawn.x;
  EXPECT_TRUE(spawn.z >= 15 && spawn.z <= 24 && spawn.z == std::trunc(spawn.z)) << spawn.z;
  EXPECT_EQ(bodies[0]->curMeshIdx, 1);
  for (int slot = 0; slot < kPartCount; ++slot) EXPECT_EQ(bodies[0]->GetCurPartIdx(static_cast<Parts>(slot)), 1);

  RoomGuest& third = Guest("guest-c", "zn_WPKgTest1");
  ASSERT_TRUE(StepPolling([&] { return dummy.Info->text.ends_with("AllPlayer : 2"); }));
  // The text written when the player count changes has a space after each line break, unlike the
  // one written on joining.
  EXPECT_EQ(dummy.Info->text, fmt::format("ID : {}\n Channel : zn_WPKgTest1\n AllPlayer : 2", dummy.Nickname()));
  // Erasing the pointer destroys the guest, which takes it out of the room; the reference third
  // must not be used after this.
  guests.erase(std::ranges::find_if(guests, [&](const auto& guest) { return guest.get() == &third; }));
  ASSERT_TRUE(StepPolling([&] { return dummy.Info->text.ends_with("AllPlayer : 1"); }));
}

class ClosedLoadTestTest : public LoadTestTest {
 protected:
  ClosedLoadTestTest() : LoadTestTest({}) {}
};

TEST_F(ClosedLoadTestTest, ADummyJoinsNothingWhereRoomsWantProof) {
  RelmoDummy& dummy = MakeDummy();
  // Here the wait is meant to run out: three seconds pass without a connection or any label text.
  EXPECT_FALSE(StepPolling([&] { return dummy.isConnecting || !dummy.Info->text.empty(); }, 3));
  EXPECT_FALSE(Rooms::InRoom());
  EXPECT_TRUE(Object::FindAllOfType<Customizer>().empty());
}

}  // namespace
}  // namespace vorn
