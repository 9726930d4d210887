/*
 * Runs game clients against one server and checks what each learns about the others and about the
 * room they share. Scripts go in through Do and answers come back as text lines, which the helpers
 * at the top turn into conditions. News from one client takes time to reach another, so a test
 * acts in one game and polls the other with DoUntil until the condition holds. The last test fills
 * a room with guests that it drives itself, in place of whole games.
 */
#include <gmock/gmock.h>

#include <thread>

#include "game.h"
#include "support/room_guest.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The first line that `call RelmoManager Players` prints for the city's first room, and the name
// under which guests join it. The next room ends in -1.
constexpr std::string_view kRoom = "zone-seoul104-0";

/// Into Seoul, with the guide and the news put away.
std::string ArriveSteps(std::string_view name) { return EnterSteps(name) + std::string(kSettleSteps); }

/// Where `call Player List` says that the avatar of that name stands.
std::optional<Vec3> AvatarOf(const std::vector<std::string>& list, std::string_view name) {
  // A line that lacks one of the seven fields fails to parse and is passed over. The first match
  // wins, so a second avatar of the same name goes unnoticed here.
  for (const std::string& line : list) {
    std::istringstream words(line);
    std::string avatar, body, scale, motion;
    Vec3 at;
    if (words >> avatar >> body >> scale >> motion >> at.x >> at.y >> at.z && avatar == name) return at;
  }
  return std::nullopt;
}

// A condition for DoUntil. It keeps its own copy of the name, because the parameter is gone by the
// time the condition runs.
auto Sees(std::string name) {
  return [name](const std::vector<std::string>& list) { return AvatarOf(list, name).has_value(); };
}

auto DoesNotSee(std::string name) {
  return [name](const std::vector<std::string>& list) { return !AvatarOf(list, name); };
}

// The errors must match the parts in number and in order, each containing its part. One error too
// many fails just as one too few does.
bool ErrorsAre(Game& game, std::vector<std::string_view> parts) {
  const std::vector<std::string> errors = game.TakeErrors();
  return errors.size() == parts.size() && std::ranges::equal(errors, parts, [](const auto& line, const auto& part) {
           return line.find(part) != std::string::npos;
         });
}

using RoomsJourney = Journey;

TEST_F(RoomsJourney, PlayersSeeEachOtherALateJoinerSeesBothAndALeaverTakesTheMastersPartAlong) {
  // One after the other, so that Mina is the master.
  Game mina = Launch("mina");
  mina.Do(ArriveSteps("mina"));
  Game jun = Launch("jun");
  jun.Do(ArriveSteps("jun"));
  mina.DoUntil("call Player List", Sees("jun"));

  // Jun sees Mina walk, not only where she came in.
  mina.Do("stick 0 1 1.5\nwait 0.5");
  const Vec3 there = mina.Where();
  // Compares within 0.2 and not for equality, since the position has passed through the network
  // and a text report.
  jun.DoUntil("call Player List", [&](const auto& list) {
    const auto seen = AvatarOf(list, "mina");
    return seen && glm::distance(*seen, there) < 0.2f;
  });

  // A new body is a new avatar: the old one goes, the new one comes and its look is published, all in one frame.
  mina.Do("call Player Body 12");
  // Counting matters: an old avatar left beside the new one would give two lines. The space after
  // the name and after 12 keeps longer names, or a body such as 120, from matching.
  jun.DoUntil("call Player List", [](const auto& list) {
    return std::ranges::count_if(list, [](const std::string& line) { return line.starts_with("mina "); }) == 1 &&
           std::ranges::any_of(list, [](const std::string& line) { return line.starts_with("mina 12 "); });
  });

  Game sora = Launch("sora");
  sora.Do(ArriveSteps("sora"));
  // With what they have published: Mina's new body.
  sora.DoUntil("call Player List", [](const auto& list) {
    return Sees("jun")(list) &&
           std::ranges::any_of(list, [](const std::string& line) { return line.starts_with("mina 12 "); });
  });
  EXPECT_THAT(sora.Do("call RelmoManager Players"), ElementsAre(kRoom, "1 mina master", "2 jun", "3 sora me"));

  mina.Kill();
  const auto killed = std::chrono::steady_clock::now();
  // The waiting limit of 20 lies above the 10 seconds asserted below, so a player who vanishes
  // after 12 is still measured and reported. Sora is asked after Jun, so the time covers both.
  jun.DoUntil("call Player List", DoesNotSee("mina"), 20);
  sora.DoUntil("call Player List", DoesNotSee("mina"), 20);
  const auto vanished = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
  EXPECT_LT(vanished, 10);
  std::printf("A killed player vanished from both others within %.1f s\n", vanished);
  // Numbers are not handed out again when somebody goes: Jun stays 2 and Sora 3, and only the
  // master's part moves.
  EXPECT_THAT(jun.Do("call RelmoManager Players"), ElementsAre(kRoom, "2 jun master me", "3 sora"));
  EXPECT_TRUE(jun.Shows("system : mina님이 퇴장하였습니다."));
  EXPECT_THAT(sora.Do("call RelmoManager Players"), ElementsAre(kRoom, "2 jun master", "3 sora me"));
}

TEST_F(RoomsJourney, TheSameAccountTwiceIsADuplicateSessionThatLeadsBackToTheTitle) {
  Game first = Launch("first");
  first.Do(ArriveSteps("mina"));
  Game second = Launch("second");
  second.Do(R"(
    signin mina@example.com password123
    tap Seoul
    expect "DUPLICATE SESSION!" 60
    expect "This account is already logged in."
    expect "Error code - 32746"
    tap Close
    expect "Where to today?" 30)");
  // The refused join comes first, then the disconnection. The first game must still hold number 1
  // and the master's part, untouched by the second attempt.
  EXPECT_TRUE(ErrorsAre(second, {"OnJoinRoomFailed:32746", "OnDisconnected:Requested"}));
  EXPECT_THAT(first.Do("call RelmoManager Players"), ElementsAre(kRoom, "1 mina master me"));
}

TEST_F(RoomsJourney, AKilledServerGivesTheConnectionPopupAndThePlayerCanStillLeave) {
  Game mina = Launch("mina");
  mina.Do(ArriveSteps("mina"));
  server.Kill();
  mina.Do(R"(
    expect "CONNECTION ERROR!" 20
    expect "The server connection has been lost."
    expect TimedOut
    tap Close
    tap Leave
    tap Yes
    expect "Where to today?" 30)");
  // Taken once and kept, as both checks look through the same list. Contains leaves room for other
  // errors while the server is gone.
  const std::vector<std::string> errors = mina.TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr("OnDisconnected:TimedOut")));
  EXPECT_THAT(errors, Contains(HasSubstr("OnDisconnected:Requested")));
}

TEST_F(RoomsJourney, APlacedTurnedAndDemolishedBuildingShowsOnTheOtherSide) {
  Game mina = Launch("mina");
  Game jun = Launch("jun");
  // Both scripts are sent before either is collected, so the two can arrive side by side; nothing
  // below depends on who is master.
  mina.Send(ArriveSteps("mina"));
  jun.Send(ArriveSteps("jun"));
  mina.Collect();
  jun.Collect();
  jun.DoUntil("call Player List", Sees("mina"));

  // The condition holds only a view of the text, so what is passed must outlive the polling, as
  // the literals and `placed` do.
  const auto report = [](std::string_view what) {
    return [what](const std::vector<std::string>& lines) {
      return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(what) != line.npos; });
    };
  };
  mina.Do("call RaiseEvent Place 17 118");
  // The whole line serves as the pattern for Jun, so his hut must agree in all that it reports,
  // not just in its turn.
  const std::string placed = mina.DoUntil("call RaiseEvent Report Hut", report("turned")).at(0);
  ASSERT_THAT(placed, HasSubstr("turned 0"));
  jun.DoUntil("call RaiseEvent Report Hut", report(placed));
  jun.DoUntil("dump", report("mina has built Hut at"));

  mina.Do("call RaiseEvent Turn 90");
  // Turning by 90 counts downwards from 0, and -90 is reported as 270.
  jun.DoUntil("call RaiseEvent Report Hut", report("turned 270"));
  mina.Do("call RaiseEvent Demolish");
  jun.DoUntil("call RaiseEvent Report Hut", report("Hut stands at: none"));
  jun.DoUntil("dump", report("mina has demolished Hut at"));
}

/// The service is open to unproven user ids, so that guests of the test's own can fill a room.
class FullRoomJourney : public Journey {
 protected:
  FullRoomJourney() : Journey({"--open-rooms"}) {}
};

TEST_F(FullRoomJourney, TheTwentyFirstPlayerIsToldAndLandsInTheNextRoom) {
  constexpr int kRoomSize = 20;
  // Adding at the end of a deque leaves the guests already in it where they are.
  std::deque<RoomGuest> guests;
  for (int i = 0; i < kRoomSize; ++i) {
    guests.emplace_back(
        RoomGuest::Ticket{.port = server.Settings().roomPort,
                          .userId = fmt::format("guest{}", i),
                          .join = {std::string(kRoom), {.maxPlayers = kRoomSize, .publishUserIds = true}}});
    // A guest is in once it has an actor number. All guests are polled meanwhile, so that the
    // earlier ones don't fall silent while the later ones join.
    while (guests.back().actor == 0) {
      ASSERT_FALSE(guests.back().dropped);
      std::ranges::for_each(guests, &RoomGuest::Poll);
    }
  }
  // Guests who fall silent are dropped, and that would make room.
  std::jthread keepTalking([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (RoomGuest& guest : guests) guest.Poll(), guest.inbox.clear();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });

  Game mina = Launch("mina");
  mina.Do(EnterSteps("mina"));
  // The popup comes before the guide and the news, so the settling steps have to wait until it is
  // closed.
  mina.Do(R"(
    expect "ERROR!"
    expect "The server is full."
    expect "Error code - 32765"
    tap Close)");
  mina.Do(kSettleSteps);
  // Numbering starts afresh in the new room: Mina is alone there, as number 1 and master.
  EXPECT_THAT(mina.Do("call RelmoManager Players"), ElementsAre("zone-seoul104-1", "1 mina master me"));
  EXPECT_TRUE(ErrorsAre(mina, {"OnJoinRoomFailed:32765"}));
  EXPECT_TRUE(std::ranges::none_of(guests, &RoomGuest::dropped));
}

}  // namespace
}  // namespace vorn
