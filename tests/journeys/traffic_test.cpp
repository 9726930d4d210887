#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "game.h"

namespace vorn {
namespace {

/// Two players in Seoul, each in a game program of its own, on one real server: the first is the room's master.
class TrafficJourney : public Journey {
 protected:
  static void Arrive(Game& game, const std::string& email) {
    game.Do(
        fmt::format("signin {} password123\nenter zone-seoul\nexpect \"Let's go\" 60\ntap \"Let's go\"\n"
                    "expect \"Not again today\" 20\ntap \"Not again today\"",
                    email));
  }
  /// Where `game` sees each car and the bus.
  static std::map<std::string, Vec3> Vehicles(Game& game) {
    std::map<std::string, Vec3> found;
    for (const std::string& line : game.Do("call Traffic List")) {
      std::istringstream words(line);
      std::string name;
      Vec3 at;
      if (words >> name >> at.x >> at.y >> at.z) found[name] = at;
    }
    return found;
  }
};

TEST_F(TrafficJourney, BothPlayersSeeTheSameCarsAndTheyDriveOnWhenTheMasterGoes) {
  Game mina = Launch("mina");
  Game ann = Launch("ann");
  Arrive(mina, "mina@example.com");
  Arrive(ann, "ann@example.com");
  ann.Do("wait 3");

  // Asked one after the other, a moment apart: the same places, give or take what 0.3 s of driving and the glide take.
  const auto master = Vehicles(mina);
  const auto other = Vehicles(ann);
  ASSERT_GE(master.size(), 10u);
  ASSERT_EQ(master.size(), other.size());
  for (const auto& [name, at] : master) {
    ASSERT_TRUE(other.contains(name)) << name;
    EXPECT_LT(glm::distance(at, other.at(name)), 9 * 0.3f + 1) << name;
  }

  // The master's program goes; once the room has noticed, the other's cars drive on from where they stand, sampled
  // every tenth of a second: no step is more than the driving between two samples and a unit.
  mina.Kill();
  ann.DoUntil(
      "call RelmoManager Players",
      [](const std::vector<std::string>& lines) {
        return std::ranges::any_of(lines, [](const std::string& line) { return line.ends_with("master me"); });
      },
      20);
  const auto before = Vehicles(ann);
  auto last = before;
  float widest = 0;
  // The room hands each car over on its own, so one may start a moment after the others: each must be driving within
  // ten seconds, far more than a hand-over takes.
  int moved = 0;
  for (int sample = 0; sample < 100 && (sample < 30 || moved < static_cast<int>(before.size()) - 1); ++sample) {
    ann.Do("wait 0.1");
    const auto now = Vehicles(ann);
    for (const auto& [name, at] : now) widest = std::max(widest, glm::distance(at, last.at(name)));
    last = now;
    moved = 0;
    for (const auto& [name, at] : before) moved += glm::distance(at, last.at(name)) > 1;
  }
  EXPECT_GE(moved, static_cast<int>(before.size()) - 1);  // The bus may be waiting at a stop.
  EXPECT_LT(widest, 12 * 0.1f + 1);
}

}  // namespace
}  // namespace vorn
