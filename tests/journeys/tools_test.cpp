#include <gmock/gmock.h>

#include <thread>

#include "game.h"
#include "support/room_guest.h"

namespace vorn {
namespace {

using testing::HasSubstr;

/// The status that `dump` shows, joined back into one text.
std::string StatusOf(Game& game) {
  std::string all;
  for (const std::string& line : game.Do("dump")) all += line + "\n";
  return all;
}

class LoadTestJourney : public Journey {
 protected:
  LoadTestJourney() : Journey({"--open-rooms"}) {}
};

TEST_F(LoadTestJourney, DummiesFillARoomAndMoveOnToTheNext) {
  // Room 0 holds two, and a guest is in it already.
  std::atomic<bool> stop = false;
  std::atomic<int> guestActor = 0;
  std::jthread guest([&] {
    RoomGuest holder(
        {.port = server.Settings().roomPort, .userId = "holder", .join = {"zn_WPKgTest0", {.maxPlayers = 2}}});
    while (!stop) {
      holder.Poll();
      guestActor = holder.actor;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (guestActor == 0 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_NE(guestActor, 0);

  const std::vector<std::string> scene = {"--scene", "load-test"};
  Game first = Launch("dummy-a", scene);
  first.Do(R"(expect "Channel : zn_WPKgTest0")");
  Game second = Launch("dummy-b", scene);
  second.Do(R"(expect "Channel : zn_WPKgTest1")");
  EXPECT_THAT(StatusOf(second), testing::ContainsRegex("ID : Dummy#[0-9]+\nChannel : zn_WPKgTest1\nAllPlayer : 1\""));
  Game third = Launch("dummy-c", scene);
  third.Do(R"(expect "AllPlayer : 2")");
  EXPECT_THAT(StatusOf(third), testing::ContainsRegex("ID : Dummy#[0-9]+\nChannel : zn_WPKgTest1\nAllPlayer : 2\""));
  second.Do(R"(expect " AllPlayer : 2")");
  EXPECT_THAT(StatusOf(second), testing::ContainsRegex("ID : Dummy#[0-9]+\n Channel : zn_WPKgTest1\n AllPlayer : 2\""));
  EXPECT_THAT(StatusOf(first), testing::ContainsRegex("ID : Dummy#[0-9]+\nChannel : zn_WPKgTest0\nAllPlayer : 2\""));
  first.Shot("load-test");
  stop = true;
}

}  // namespace
}  // namespace vorn
