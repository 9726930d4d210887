#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "game.h"

namespace vorn {
namespace {

/// Players in Seoul, each in a game program of its own, on one real server: the first to come is the room's master.
class TrafficJourney : public Journey {
 protected:
  static void Arrive(Game& game, std::string_view name, bool korean = false) {
    game.Do(EnterSteps(name));
    game.Do(korean
                ? "expect \"시작하기\" 60\ntap \"시작하기\"\nexpect \"오늘은 그만 보기\" 20\ntap \"오늘은 그만 보기\""
                : kSettleSteps);
  }
  /// Name and place of each line that a listing command printed.
  static std::map<std::string, Vec3> Places(Game& game, std::string_view command) {
    std::map<std::string, Vec3> found;
    for (const std::string& line : game.Do(command)) {
      std::istringstream words(line);
      std::string name;
      Vec3 at;
      if (words >> name >> at.x >> at.y >> at.z) found[name] = at;
    }
    return found;
  }
  /// Where `game` sees each car and the bus.
  static std::map<std::string, Vec3> Vehicles(Game& game) { return Places(game, "call Traffic List"); }
  /// The same cars at the same places, give or take what 0.3 s of driving and the glide take: the two are asked one
  /// after the other, a moment apart.
  static void ExpectSameCars(Game& one, Game& other) {
    const auto seen = Vehicles(one);
    const auto seenToo = Vehicles(other);
    ASSERT_GE(seen.size(), 10u);
    ASSERT_EQ(seen.size(), seenToo.size());
    for (const auto& [name, at] : seen) {
      ASSERT_TRUE(seenToo.contains(name)) << name;
      EXPECT_LT(glm::distance(at, seenToo.at(name)), 9 * 0.3f + 1) << name;
    }
  }
  /// Waits until the bus is at a stop, easing in or waiting there, and gives that stop's name.
  static std::string BusAtAStop(Game& game) {
    constexpr float kAtStop = 3.5f;
    const auto stops = Places(game, "call Traffic Stops");
    EXPECT_FALSE(stops.empty());
    for (int tries = 0; tries < 400; ++tries) {
      const Vec3 bus = Vehicles(game).at("Bus/seoul");
      for (const auto& [name, at] : stops) {
        if (glm::distance(Vec2(at.x, at.z), Vec2(bus.x, bus.z)) < kAtStop) return name;
      }
      game.Do("wait 0.3");
    }
    ADD_FAILURE() << "The bus never came to a stop";
    return "";
  }
  /// Puts the player `distance` from the bus on the side of `stop`; a negative one, on the other side.
  static void StandBySide(Game& game, const std::string& stop, float distance) {
    const Vec3 bus = Vehicles(game).at("Bus/seoul"), shelter = Places(game, "call Traffic Stops").at(stop);
    const Vec3 towards = glm::normalize(Vec3(shelter.x - bus.x, 0, shelter.z - bus.z));
    const Vec3 at = bus + towards * distance;
    game.Do(fmt::format("call Player Place {} {} {}\nwait 0.3", at.x, shelter.y, at.z));
  }
  /// Stands `game`'s player beside the bus, on the side away from the shelter, and turns its camera to it, for a
  /// picture.
  static void LookAtBus(Game& game, const std::string& stop) {
    StandBySide(game, stop, -4.5f);
    const Vec3 bus = Vehicles(game).at("Bus/seoul"), me = game.Where();
    game.Do(fmt::format("call Player Face {}\nwait 0.5", glm::degrees(std::atan2(bus.x - me.x, bus.z - me.z))));
  }
  /// The lines of `game`'s rider copies that name `rider`.
  static std::vector<std::string> CopiesOf(Game& game, std::string_view rider) {
    std::vector<std::string> lines = game.Do("call VehicleManager Riders");
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(fmt::format("{} ", rider)); });
    return lines;
  }
};

TEST_F(TrafficJourney, BothPlayersSeeTheSameCarsAndTheyDriveOnWhenTheMasterGoes) {
  Game mina = Launch("mina");
  Game ann = Launch("ann");
  Arrive(mina, "mina");
  Arrive(ann, "ann");
  ann.Do("wait 3");
  ExpectSameCars(mina, ann);

  // The master's program goes; once the room has noticed, each of the other's cars drives on within a second, from
  // where it stands, sampled every tenth of a second: no step is more than the driving between two samples and a unit.
  mina.Kill();
  ann.DoUntil(
      "call RelmoManager Players",
      [](const std::vector<std::string>& lines) {
        return std::ranges::any_of(lines, [](const std::string& line) { return line.ends_with("master me"); });
      },
      20);
  auto last = Vehicles(ann);
  std::map<std::string, float> driven;
  std::map<std::string, int> startedBy;
  float widest = 0;
  for (int sample = 1; sample <= 30; ++sample) {
    ann.Do("wait 0.1");
    const auto now = Vehicles(ann);
    for (const auto& [name, at] : now) {
      const float step = glm::distance(at, last.at(name));
      widest = std::max(widest, step);
      if ((driven[name] += step) > 1 && !startedBy.contains(name)) startedBy[name] = sample;
    }
    last = now;
  }
  // The bus may be waiting at a stop.
  const auto soon = std::ranges::count_if(startedBy, [](const auto& entry) { return entry.second <= 10; });
  EXPECT_GE(soon, static_cast<int>(last.size()) - 1);
  EXPECT_LT(widest, 12 * 0.1f + 1);

  // A third player who comes now sees them where the new master drives them.
  Game jun = Launch("jun");
  Arrive(jun, "jun");
  jun.Do("wait 3");
  ExpectSameCars(ann, jun);
}

TEST_F(TrafficJourney, ARiderShowsToTheOthersAsOneNamedCopyOnASeatUntilLeaving) {
  Game mina = Launch("mina");
  Game jun = Launch("jun", {"--language", "ko"});
  Game ann = Launch("ann", {"--language", "ko"});
  Arrive(mina, "mina");
  Arrive(jun, "jun", true);
  Arrive(ann, "ann", true);

  // Ann waits for the bus at a stop and gets on from beside it.
  const std::string stop = BusAtAStop(ann);
  StandBySide(ann, stop, 1.5f);
  ann.Do("key Space\nwait 0.5");
  EXPECT_LT(glm::distance(ann.Where(), Vehicles(ann).at("Bus/seoul")), 2);
  ann.Shot("traffic-bus-rider-ko");

  // The others see Ann's avatar hidden and, a second later, a copy of it on the bus's first free seat.
  const auto seated = [](const std::vector<std::string>& lines) {
    return lines.size() == 1 && lines[0] == "ann seat 0 shown avatar hidden";
  };
  mina.DoUntil("call VehicleManager Riders", seated, 10);
  jun.DoUntil("call VehicleManager Riders", seated, 10);
  LookAtBus(mina, stop);
  mina.Shot("traffic-rider-copy-en");
  LookAtBus(jun, stop);
  jun.Shot("traffic-rider-copy-ko");

  // A newcomer makes Ann announce herself again: Leo sees her copy, and the others still one.
  Game leo = Launch("leo");
  Arrive(leo, "leo");
  leo.DoUntil("call VehicleManager Riders", seated, 10);
  EXPECT_THAT(CopiesOf(mina, "ann"), testing::SizeIs(1));
  EXPECT_THAT(CopiesOf(jun, "ann"), testing::SizeIs(1));

  // Ann's program goes; once the room has noticed, her copy goes a second later.
  ann.Kill();
  const auto gone = [](const std::vector<std::string>& lines) { return lines.empty(); };
  for (Game* game : {&mina, &jun, &leo}) game->DoUntil("call VehicleManager Riders", gone, 20);
}

}  // namespace
}  // namespace vorn
