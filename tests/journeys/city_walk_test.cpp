#include "game.h"
#include "platform/storage/utf8.h"

namespace vorn {
namespace {

using CityWalkJourney = Journey;

// Seoul's park path at z = 130 runs from the western edge to the eastern one, through all four columns of sections;
// only the western section column is built when the walk begins.
TEST_F(CityWalkJourney, AWalkerCrossesSeoulOnStreamedGroundAndIsStoppedByTheWall) {
  constexpr float kEastEdge = 177.5f, kPath = 130;
  Game game = Launch("a", {"--fast"});
  game.Do(R"(
    signin walker@example.com password123
    enter zone-seoul
    tap "Let's go"
    expect "What's on today" 10
    tap "Not again today"
    call Player Place 2 1 130
    call Player Face 90
    wait 1)");
  ASSERT_LT(game.Where().x, 5);

  std::vector<float> eastward;
  for (int leg = 0; leg < 7; ++leg) {
    game.CloseGifts();
    game.Do("stick 0 1 20");
    const Vec3 position = game.Where();
    EXPECT_NEAR(position.y, 0, 0.05f) << "The ground under x = " << position.x << " is missing";
    EXPECT_NEAR(position.z, kPath, 0.5f);
    eastward.push_back(position.x);
  }
  EXPECT_TRUE(std::ranges::is_sorted(eastward));
  EXPECT_GT(eastward[3], eastward[0] + 60) << "The walker was held up on the way";
  EXPECT_NEAR(eastward.back(), kEastEdge, 0.5f);
  EXPECT_LT(eastward.back(), kEastEdge);
  EXPECT_NEAR(eastward.back(), eastward[eastward.size() - 2], 0.01f) << "The walker went on into the wall";
  const std::string log = game.LogText();
  const auto crossings =
      std::ranges::count_if(Split(log, '\n'), [](std::string_view line) { return line.ends_with("Section Changed!"); });
  EXPECT_GE(crossings, 3);
}

}  // namespace
}  // namespace vorn
