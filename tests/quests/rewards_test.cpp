/*
 * Tests the boxes that drop by the avatar and pay coins, and the arithmetic of the roulette. The
 * box tests run PlayReward through simulated seconds with Pass, over a ground that the boxes land
 * on, and read the payments from the requests that the listener has recorded. The roulette tests
 * need no scene: they feed draws to SliceOf and StopAngle and step a WheelPath by hand.
 */
#include <gmock/gmock.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/templates.h"
#include "player/main_player_legacy.h"
#include "quest_fixture.h"
#include "quests/play_reward.h"
#include "quests/roulette_rules.h"

namespace vorn {
namespace {

class RewardBoxes : public QuestTest {
 protected:
  // The members declared below are built before this body runs, so the dropper exists before its
  // template does. That works because nothing drops until a test starts the timer or calls
  // DropBox.
  RewardBoxes() {
    Templates::Register("Test/Box", [](Object& root) {
      root.Add<BoxCollider>(Vec3(0.5f));
      root.Add<RigidBody>().freezeRotation = true;
      root.Add<VornItemBox>();
    });
    Object& ground = Object::Create("Ground");
    // One unit high and centred at y = -0.5, so the top face lies at y = 0, level with the avatar.
    ground.SetLocalPose({0, -0.5f, 0}, {}, {40, 1, 40});
    ground.Add<BoxCollider>();
    players.SetMainPlayer(avatar);
  }

  Object& avatar = Object::Create("Avatar");
  MainPlayerLegacy& players = Make<MainPlayerLegacy>();
  // Only the first name is registered; the tests still count on the first drop being a real box.
  PlayReward& dropper = Make<PlayReward>([](PlayReward& made) { made.Boxes = {"Test/Box", "Missing"}; });
};

TEST_F(RewardBoxes, TheFirstBoxFallsAfterAHundredSecondsAndGoesThirtySecondsLater) {
  dropper.StartTimer();
  // 99.5 and then 100.5 seconds bracket the drop at 100. The box's own end is bracketed at 129.5
  // and 131 seconds.
  Pass(99.5f);
  EXPECT_TRUE(dropper.Reward.empty());
  Pass(1);
  ASSERT_EQ(dropper.Reward.size(), 1u);
  EXPECT_EQ(dropper.Target.Get(), &avatar);
  // One ahead of the avatar and 4 above, falling since.
  const Vec3 box = dropper.Reward[0]->Position();
  EXPECT_NEAR(glm::distance(Vec2(box.x, box.z), Vec2(kForward.x, kForward.z)), 0, 0.01f);
  EXPECT_GT(box.y, 2);
  Pass(29);
  EXPECT_TRUE(dropper.Reward[0]);
  Pass(1.5f);
  EXPECT_FALSE(dropper.Reward[0]) << "a box nobody touched is gone after 30 seconds";
  // About 201 seconds in, the second box is due at 200. The slot of the vanished box stays in the
  // list, so the size counts drops and not the boxes still there.
  Pass(70);
  EXPECT_EQ(dropper.Reward.size(), 2u);
}

TEST_F(RewardBoxes, APauseKeepsWhatIsLeftAndTheResumeRunsItOutBeforeTheUsualPeriod) {
  dropper.StartTimer();
  Pass(63.5f);
  dropper.stoppedCount();
  // Long enough for two drops if the pause did not hold the timer.
  Pass(200);
  EXPECT_TRUE(dropper.Reward.empty());
  // 63.5 of the 100 seconds have run, and the remainder is kept as 36. After the resume the first
  // box therefore falls between 35.5 and 36.5 seconds, and the next one a full 100 later, between
  // 135.5 and 136.5.
  EXPECT_FLOAT_EQ(dropper.reTimer, 36);
  dropper.reStart();
  Pass(35.5f);
  EXPECT_TRUE(dropper.Reward.empty());
  Pass(1);
  EXPECT_EQ(dropper.Reward.size(), 1u);
  Pass(99);
  EXPECT_EQ(dropper.Reward.size(), 1u);
  Pass(1);
  EXPECT_EQ(dropper.Reward.size(), 2u);
}

TEST_F(RewardBoxes, ABoxPaysTheLocalPlayerOnlyBetween150And199Coins) {
  auto& box = Object::Create("Box").Add<VornItemBox>();
  std::map<int, int> amounts;
  listener.Answer("/internal/leviticus/transaction/money-to-user", {.body = R"({"vornCoin":1})"});
  // With 50 possible amounts, 10000 draws give each about 200 hits, so a missing amount means a
  // wrong range and not bad luck.
  for (int i = 0; i < 10000; ++i) {
    box.rewardtoPlayer();
    if (i % 500 == 499) Settle();
  }
  Settle();
  for (const auto& request : listener.TakeRequests()) {
    if (!request.target.ends_with("money-to-user")) continue;
    EXPECT_THAT(request.body, testing::HasSubstr("customMessage=rewardBox"));
    // The key with its equals sign is 9 characters long; stoi then stops at the first character
    // that is no digit, so later fields do no harm.
    const size_t at = request.body.find("vornCoin=") + 9;
    ++amounts[std::stoi(request.body.substr(at))];
  }
  int total = 0;
  for (const auto& [amount, count] : amounts) total += count;
  EXPECT_EQ(total, 10000);
  // The map is sorted by amount, so its first and last keys are the smallest and the largest
  // payment.
  EXPECT_EQ(amounts.begin()->first, 150);
  EXPECT_EQ(amounts.rbegin()->first, 199);
  EXPECT_EQ(amounts.size(), 50u);
}

TEST_F(RewardBoxes, AWalkerPaysForTheBoxAtRestThatItWalksIntoAndTheGroundDoesNot) {
  auto& walker = avatar.Add<CharacterController>(0.25f, 1, Vec3(0, 0.5f, 0));
  // DropBox is called without StartTimer here, so the target has to be set by hand.
  dropper.Target = avatar;
  dropper.DropBox();
  Pass(3);
  ASSERT_TRUE(dropper.Reward[0]) << "landing on the ground pays nothing";
  EXPECT_TRUE(listener.TakeRequests().empty());
  for (int frame = 0; frame < 60; ++frame) {
    // Walks at 2 units a second toward the box one unit ahead, with a slight push down that holds
    // the walker to the ground.
    walker.Move(kForward * (2 * kFrame) - kUp * 0.02f);
    Step();
  }
  EXPECT_FALSE(dropper.Reward[0]);
  Settle();
  const auto requests = listener.TakeRequests();
  // Exactly one payment, although the walker goes on moving after the touch.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_THAT(requests[0].target, testing::EndsWith("money-to-user"));
}

TEST(Roulette, EachDrawFallsInItsSliceAndEachStopAngleInsideIt) {
  using roulette::SliceOf;
  // A slice's end belongs to the next slice: 99 is still in slice 0, while 100 opens slice 1.
  EXPECT_EQ(SliceOf(99), 0);
  EXPECT_EQ(SliceOf(100), 1);
  EXPECT_EQ(SliceOf(500), 4);
  EXPECT_EQ(SliceOf(599), 4);
  EXPECT_EQ(SliceOf(600), 5);
  EXPECT_EQ(SliceOf(999), 7);
  EXPECT_EQ(roulette::kSlicePrizes[4], roulette::Prize::Retry);

  // The fixed seed makes the hits the same in each run.
  RandomSource random(11);
  std::array<int, roulette::kSlices> hits{};
  constexpr int kSpins = 100000;
  for (int spin = 0; spin < kSpins; ++spin) {
    const int slice = SliceOf(random.Range(0, 1000));
    ++hits[slice];
    const int angle = roulette::StopAngle(slice, random);
    // Slices are centred 45 degrees apart, and the stops keep off the edges: slice 1 covers 23 to
    // 66 and slice 2 begins at 68.
    ASSERT_GE(angle, 45 * slice - 22);
    ASSERT_LE(angle, 45 * slice + 21);
  }
  int previousEnd = 0;
  for (int k = 0; k < roulette::kSlices; ++k) {
    // The ends are cumulative, in thousandths, so a difference divided by ten is a percentage:
    // slice 0 ends at 100 and weighs 10.
    const double weight = (roulette::kSliceEnds[k] - previousEnd) / 10.0;
    previousEnd = roulette::kSliceEnds[k];
    EXPECT_NEAR(100.0 * hits[k] / kSpins, weight, 0.5) << k;
  }
}

TEST(Roulette, TheWheelTurnsAboutEightSecondsAndRestsOnItsTargetAtAnyFrameRate) {
  for (const float rate : {30.0f, 60.0f}) {
    // -22 is the lowest stop of slice 0, and 336 = 45 * 7 + 21 the highest of slice 7.
    for (const int angle : {-22, 0, 336}) {
      roulette::WheelPath path(static_cast<float>(angle + roulette::kFullTurns));
      float seconds = 0, furthest = 0;
      while (!path.Done()) {
        furthest = std::max(furthest, path.Step(1 / rate));
        seconds += 1 / rate;
      }
      EXPECT_NEAR(seconds, 8, 0.1f);
      // The bounds span all three targets: 1800 - 22 = 1778 and 1800 + 336 = 2136.
      EXPECT_GE(furthest, 1778);
      EXPECT_LE(furthest, 2136 + 1);
      EXPECT_NEAR(path.Turn(), path.Target(), 0.02f * path.Target()) << "the run-out ends near the target";
      EXPECT_EQ(path.Target(), 1800 + angle);
      if (rate == 30) EXPECT_NEAR(path.Steps(true), 210, 1);
    }
  }
}

}  // namespace
}  // namespace vorn
