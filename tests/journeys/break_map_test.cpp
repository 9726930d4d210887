#include <gmock/gmock.h>

#include "break.h"
#include "map/map_loader.h"
#include "platform/math/shapes.h"

namespace vorn {
namespace {

constexpr const char* kSignIn = "signin mina@example.com password123";
constexpr const char* kFailed = "Back to the title";
constexpr const char* kArrived = "Let's go";

/// One of the requests that bring a zone's map in, while entering it and while walking.
struct MapRequest {
  const char* name;
  bool (*matches)(std::string_view target);
  /// Without it the city cannot stand, so a failed answer ends the loading; the others leave something out.
  bool vital;
  /// Made again for each section that streams in.
  bool streamed = true;
};

const MapRequest kMapRequests[] = {
    {"section record", [](std::string_view t) { return t.find("/section?zoneId=") != t.npos; }, true},
    {"block file", [](std::string_view t) { return t.ends_with("/blocks"); }, true},
    {"block information", [](std::string_view t) { return t.ends_with("/block-informations"); }, true},
    {"prop file", [](std::string_view t) { return t.ends_with("/statics"); }, false},
    {"section's buildings",
     [](std::string_view t) { return t.find("/section/") != t.npos && t.ends_with("/voxel-object-data"); }, false},
    {"building mesh", [](std::string_view t) { return t.ends_with("/optimized-data"); }, false},
    {"pool cache", [](std::string_view t) { return t.ends_with("/cache/download"); }, false, false},
    {"spawn", [](std::string_view t) { return t.ends_with("/start-position"); }, false, false},
};

struct Case {
  const MapRequest* request;
  const Garbage* garbage;
};

/// In CI each request and each kind of garbage comes once; with LUMBROVANTER_BREAK_ALL set, every pair does.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  const std::span<const Garbage> garbages = Garbages();
  if (BreakAll()) {
    for (const MapRequest& request : kMapRequests) {
      for (const Garbage& garbage : garbages) cases.push_back({&request, &garbage});
    }
    return cases;
  }
  for (size_t i = 0; i < std::max(std::size(kMapRequests), garbages.size()); ++i) {
    cases.push_back({&kMapRequests[i % std::size(kMapRequests)], &garbages[i % garbages.size()]});
  }
  return cases;
}

/// The answers to one kind of map request are spoiled while a case is on.
class MapGarbageJourney : public ProxiedJourney {
 protected:
  Game LaunchThroughProxy() { return ProxiedJourney::LaunchThroughProxy("a"); }

  void Spoil(const Case& spoiled) {
    ProxiedJourney::Spoil(
        [spoiled](const RecordingListener::Request& request) { return spoiled.request->matches(request.target); },
        spoiled.garbage->spoil);
  }
  /// Fails the test unless some answer was spoiled.
  void Mend() { EXPECT_GT(ProxiedJourney::Mend(), 0) << "No such request was made"; }

  /// On the ground of Seoul.
  static void ExpectStandsSoundly(Game& game) {
    constexpr Bounds kSeoul{{0, -0.5f, 0}, {180, 3, 180}};
    const Vec3 at = game.Where();
    EXPECT_TRUE(kSeoul.Contains(at)) << "The player stands at " << at.x << " " << at.y << " " << at.z;
  }

  /// Puts away the guide, and the news, which shows once a day.
  static void Settle(Game& game) {
    game.Do(fmt::format("expect \"{0}\" 60\ntap \"{0}\"", kArrived));
    if (game.Shows("Not again today")) game.Do("tap \"Not again today\"");
  }

  static void Leave(Game& game) {
    game.CloseGifts();
    game.Do(fmt::format("tap Leave\ntap Yes\nexpect \"{}\" 60", kTitle));
  }
};

TEST_F(MapGarbageJourney, GarbledMapAnswersWhileEnteringEndInTheCityOrInAWayBack) {
  Game game = LaunchThroughProxy();
  game.Do(fmt::format("{}\nexpect \"{}\" 60", kSignIn, kTitle));
  for (const Case& spoiled : Cases()) {
    SCOPED_TRACE(fmt::format("{}: {}", spoiled.request->name, spoiled.garbage->name));
    Spoil(spoiled);
    game.Do("tap Seoul");
    const auto shown = AwaitOneOf(game, {kFailed, kArrived});
    if (!shown) return;
    if (spoiled.garbage->isFailure) EXPECT_EQ(*shown, spoiled.request->vital ? kFailed : kArrived);
    if (*shown == kFailed) {
      game.Do(fmt::format("tap \"{}\"\nexpect \"{}\" 60", kFailed, kTitle));
    } else {
      Settle(game);
      ExpectStandsSoundly(game);
      Leave(game);
    }
    Mend();
    game.TakeErrors();  // Each garbled answer is logged as an error, as it should be.
  }
  // Nothing of it lingers.
  game.Do("tap Seoul\nloaded");
  Settle(game);
  ExpectStandsSoundly(game);
  Leave(game);
  game.TakeErrors();
}

// Seoul's park path at z = 130 crosses all four columns of sections, of which only the western one stands at first. A
// walker who steps into a section that is left out falls, and the plane under the city brings them back to the spawn.
TEST_F(MapGarbageJourney, GarbledSectionsOnTheWayAreLeftOutAndComeOnceTheBackEndIsSoundAgain) {
  constexpr float kEastEdge = 177.5f;
  constexpr const char* kToTheParkPath = "call Player Place 2 1 130\ncall Player Face 90\nwait 1";
  Game game = LaunchThroughProxy();
  std::vector<Case> cases = Cases();
  std::erase_if(cases, [](const Case& it) { return !it.request->streamed; });
  if (!BreakAll()) cases.resize(3);
  for (const Case& spoiled : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", spoiled.request->name, spoiled.garbage->name));
    game.Do(fmt::format("{}\nenter zone-seoul", kSignIn));
    Settle(game);
    game.Do(kToTheParkPath);
    Spoil(spoiled);
    for (int leg = 0; leg < 3; ++leg) {
      game.CloseGifts();
      game.Do("stick 0 1 20");
      ExpectStandsSoundly(game);
    }
    Mend();
    // The sections that were left out are asked for again, and the whole path stands.
    game.Do(fmt::format("wait {}\n{}", 2 * MapLoader::kRetrySeconds, kToTheParkPath));
    for (int leg = 0; leg < 7; ++leg) {
      game.CloseGifts();
      game.Do("stick 0 1 20");
    }
    ExpectStandsSoundly(game);
    EXPECT_NEAR(game.Where().x, kEastEdge, 0.5f) << "The walker was held up on the way";
    Leave(game);
    game.TakeErrors();
  }
}

}  // namespace
}  // namespace vorn
