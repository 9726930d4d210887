#include <gmock/gmock.h>

#include <sstream>

#include "game.h"

namespace vorn {
namespace {

/// A line of `call Player List`: one avatar as this game sees it.
struct Seen {
  std::string name;
  int body = -1;
  float scale = 0;
  std::string state;
  Vec3 at;
};

/// Two players in Seoul, each in a game program of its own, on one real server.
class PlayersJourney : public Journey {
 protected:
  /// Past the guide and the day's news, which a newcomer meets.
  static void Arrive(Game& game, const std::string& email, bool english) {
    const std::string guide = english ? "Let's go" : "시작하기",
                      news = english ? "Not again today" : "오늘은 그만 보기";
    game.Do(
        fmt::format("signin {} password123\nenter zone-seoul\nexpect \"{}\" 60\ntap \"{}\"\nexpect \"{}\" 20\n"
                    "tap \"{}\"",
                    email, guide, guide, news, news));
  }
  /// How `game` sees the avatar called `name`.
  static std::optional<Seen> Look(Game& game, const std::string& name) {
    for (const std::string& line : game.Do("call Player List")) {
      std::istringstream words(line);
      Seen seen;
      if ((words >> seen.name >> seen.body >> seen.scale >> seen.state >> seen.at.x >> seen.at.y >> seen.at.z) &&
          seen.name == name) {
        return seen;
      }
    }
    return std::nullopt;
  }
  /// Asks `game` every so often until it sees `name` as `wanted` wants; false after about `seconds`.
  static bool SeesSoon(Game& game, const std::string& name, const std::function<bool(const Seen&)>& wanted,
                       float seconds = 10) {
    for (float waited = 0; waited < seconds; waited += 0.25f) {
      if (const auto seen = Look(game, name); seen && wanted(*seen)) return true;
      game.Do("wait 0.25");
    }
    return false;
  }
  static void Say(Game& game, const std::string& line) {
    game.Do(fmt::format("tap ChatInput\ntype {}\nkey Enter", line));
  }
};

TEST_F(PlayersJourney, TwoPlayersWalkJumpChatDanceSitRideChangeAndGestureInEachOthersSight) {
  Game mina = Launch("mina");
  Game ann = Launch("ann", {"--language", "ko"});
  Arrive(mina, "mina@example.com", true);
  Arrive(ann, "ann@example.com", false);
  ASSERT_TRUE(SeesSoon(mina, "ann", [](const Seen&) { return true; }, 30)) << "ann never came";
  ASSERT_TRUE(SeesSoon(ann, "mina", [](const Seen&) { return true; }, 30));

  // Talk, in both languages; a rude word is masked before it leaves.
  Say(mina, "hello ann");
  ann.Do("expect \"[mina] : hello ann\" 10");
  Say(ann, "안녕 미나, 씨발 반가워");
  mina.Do("expect \"[ann] : 안녕 미나, **** 반가워\" 10");
  ann.Do("expect \"[ann] : 안녕 미나, **** 반가워\"");
  EXPECT_FALSE(mina.Shows("씨발"));

  // Mina sits on the bench by the square, and stands up.
  mina.Do("call Player Place 17 0 117\nwait 1\ncall Player Chair bench\nwait 1\nkey Space\nwait 1.5");
  EXPECT_TRUE(SeesSoon(ann, "mina", [](const Seen& seen) { return seen.state == "Sit"; })) << "the seat was not seen";
  mina.Do("stick 0 -1 0.3\nwait 1");

  // Both walk, and each sees the other arrive where it stands.
  for (Game* walker : {&mina, &ann}) {
    Game& watcher = walker == &mina ? ann : mina;
    const std::string name = walker == &mina ? "mina" : "ann";
    const Vec3 from = walker->Where();
    walker->Do("stick 0 1 1.5\nwait 0.5");
    const Vec3 to = walker->Where();
    EXPECT_GT(glm::distance(from, to), 1) << name << " did not walk";
    EXPECT_TRUE(SeesSoon(watcher, name, [&](const Seen& seen) { return glm::distance(seen.at, to) < 0.3f; }))
        << name << "'s walk was not seen";
  }

  // Both jump; the other sees the avatar leave the ground.
  for (Game* jumper : {&mina, &ann}) {
    Game& watcher = jumper == &mina ? ann : mina;
    const std::string name = jumper == &mina ? "mina" : "ann";
    const float ground = Look(watcher, name).value().at.y;
    jumper->Send("key Space\nwait 1");
    EXPECT_TRUE(SeesSoon(
        watcher, name, [&](const Seen& seen) { return seen.at.y > ground + 0.1f; }, 1.5f))
        << name << "'s jump was not seen";
    jumper->Collect();
  }

  // Mina dances in her costume, then sits on a bench and rides the wheel.
  EXPECT_GE(Look(mina, "mina").value().body, 8) << "a newcomer wears a costume";
  mina.Do("tap Gestures\ntap Soul");
  EXPECT_TRUE(SeesSoon(ann, "mina", [](const Seen& seen) { return seen.state == "danceSoul"; }));

  // She waits under the wheel for the lowest cabin, and jumps in.
  mina.Do("stick 0 1 0.3\nwait 1");
  bool aboard = false;
  for (int tries = 0; tries < 40 && !aboard; ++tries) {
    mina.Do("call Player Place 66.1 0 116\nwait 0.3\nkey Space\nwait 0.7");
    aboard = Look(mina, "mina").value().state.starts_with("Sit");
  }
  ASSERT_TRUE(aboard) << "mina found no cabin";
  const Vec3 boarded = mina.Where();
  mina.Do("wait 4");
  const Vec3 carried = mina.Where();
  EXPECT_GT(glm::distance(boarded, carried), 0.3f) << "the wheel did not carry mina";
  EXPECT_TRUE(SeesSoon(ann, "mina", [&](const Seen& seen) {
    return seen.state.starts_with("Sit") && glm::distance(seen.at, mina.Where()) < 0.5f;
  })) << "the ride was not seen";

  // Ann changes to a modular body and gestures in it.
  ann.Do("call Player Body 5\nwait 2");
  EXPECT_TRUE(SeesSoon(mina, "ann", [](const Seen& seen) { return seen.body == 5; })) << "the new body was not seen";
  ann.Do("tap Gestures\ntap Hello");
  EXPECT_TRUE(SeesSoon(mina, "ann", [](const Seen& seen) { return seen.state == "Hello"; }));
  for (Game* game : {&mina, &ann}) EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
