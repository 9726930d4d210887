#include <gmock/gmock.h>

#include <chrono>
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
    game.Do(korean ? kSettleStepsKo : kSettleSteps);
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
  /// Where `game` sees the own vehicles of its player ("mine") or of the others ("theirs").
  static std::vector<Vec3> OwnVehicles(Game& game, std::string_view whose) {
    return OwnVehicles(game.Do("call VehicleManager Vehicles"), whose);
  }
  static std::vector<Vec3> OwnVehicles(const std::vector<std::string>& listed, std::string_view whose) {
    std::vector<Vec3> found;
    for (const std::string& line : listed) {
      std::istringstream words(line);
      std::string name, owner;
      Vec3 at;
      if (words >> name >> owner >> at.x >> at.y >> at.z && owner == whose) found.push_back(at);
    }
    return found;
  }
  /// The middle of the shown button of that name, in fractions of the screen; negative for none.
  static Vec2 ButtonAt(Game& game, std::string_view name) {
    const Vec2 screen(1280, 720);
    for (const std::string& line : game.Do("dump")) {
      float x = 0, y = 0, width = 0, height = 0;
      if (line.starts_with(fmt::format("button \"{}\"", name)) &&
          std::sscanf(line.c_str() + line.find(" at "), " at %f %f size %f %f", &x, &y, &width, &height) == 4) {
        return Vec2(x + width / 2, y + height / 2) / screen;
      }
    }
    return Vec2(-1);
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
  // The samples are a tenth of a second apart in the game and a little more on the wall clock, which the game's time
  // never outruns: each step is held to what a car at full speed drives in that time, and a unit.
  using Clock = std::chrono::steady_clock;
  auto last = Vehicles(ann);
  auto lastTime = Clock::now();
  std::map<std::string, float> driven;
  std::map<std::string, int> startedBy;
  float worstExcess = -1;
  for (int sample = 1; sample <= 30; ++sample) {
    ann.Do("wait 0.1");
    const auto now = Vehicles(ann);
    const auto nowTime = Clock::now();
    const float seconds = std::chrono::duration<float>(nowTime - lastTime).count();
    for (const auto& [name, at] : now) {
      const float step = glm::distance(at, last.at(name));
      worstExcess = std::max(worstExcess, step - 12 * seconds);
      if ((driven[name] += step) > 1 && !startedBy.contains(name)) startedBy[name] = sample;
    }
    last = now;
    lastTime = nowTime;
  }
  // The bus may be waiting at a stop.
  const auto soon = std::ranges::count_if(startedBy, [](const auto& entry) { return entry.second <= 10; });
  EXPECT_GE(soon, static_cast<int>(last.size()) - 1);
  EXPECT_LT(worstExcess, 1) << "A car jumped more than a unit beyond its driving";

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

TEST_F(TrafficJourney, AnOwnVehicleIsSummonedRiddenAndBoostedAndGoesForBothWhenLeft) {
  Game mina = Launch("mina");
  Game ann = Launch("ann", {"--language", "ko"});
  Arrive(mina, "mina");
  Arrive(ann, "ann", true);
  // Where each stands when it summons: the airship comes down two units ahead, here on open paving. Where a player
  // happens to arrive it may come down on a park lamp or the news stand and rest there, off the ground.
  mina.Do("call Player Place 15.5 0 113.5\nwait 0.5");
  ann.Do("call Player Place 19.5 0 112.5\nwait 0.5");

  // Each summons the airship; the key panel tells how to ride it, and Escape or its close button puts it away.
  mina.Do("call VehicleManager TestCreate\nexpect \"Riding your vehicle\"");
  mina.Shot("vehicle-key-panel-en");
  ann.Do("call VehicleManager TestCreate\nexpect \"탈것 조작법\"");
  ann.Shot("vehicle-key-panel-ko");
  mina.Do("key Escape\ngone \"Riding your vehicle\"");
  ann.Do("tap close\ngone \"탈것 조작법\"");
  ASSERT_THAT(OwnVehicles(mina, "mine"), testing::SizeIs(1));
  mina.DoUntil(
      "call VehicleManager Vehicles", [](const std::vector<std::string>& lines) { return lines.size() == 2; }, 10);

  // Once it has come down, each gets on from beside it, and the boost button shows; holding it, the airship climbs.
  // It comes down in about two seconds of game time; a slow machine's frames may take longer to get there.
  for (Game* game : {&mina, &ann}) {
    game->DoUntil(
        "wait 0.25\ncall VehicleManager Vehicles\nwhere\ncall Player List",
        [&](const std::vector<std::string>& listed) {
          const auto mine = OwnVehicles(listed, "mine");
          return !mine.empty() && mine.at(0).y < 0.5f;
        },
        20);
    const Vec3 vehicle = OwnVehicles(*game, "mine").at(0);
    EXPECT_LT(vehicle.y, 0.5f);
    game->Do(fmt::format("call Player Place {} {} {}\nwait 0.3\nkey Space\nwait 0.5", vehicle.x, vehicle.y,
                         vehicle.z - 1.2f));
    EXPECT_GE(ButtonAt(*game, "Boost").x, 0);
  }
  mina.Shot("vehicle-boost-en");
  ann.Shot("vehicle-boost-ko");
  const Vec3 low = OwnVehicles(mina, "mine").at(0);
  const Vec2 boost = ButtonAt(mina, "Boost");
  ASSERT_GE(boost.x, 0);
  mina.Do(fmt::format("drag {0} {1} {0} {1} 3", boost.x, boost.y));
  EXPECT_GT(OwnVehicles(mina, "mine").at(0).y, low.y + 2);

  // Back on the ground, getting off destroys it for both players.
  mina.Do("wait 4\nkey Space\nwait 0.5");
  EXPECT_THAT(OwnVehicles(mina, "mine"), testing::IsEmpty());
  ann.DoUntil(
      "call VehicleManager Vehicles", [](const std::vector<std::string>& lines) { return lines.size() == 1; }, 10);
  EXPECT_THAT(OwnVehicles(ann, "theirs"), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
