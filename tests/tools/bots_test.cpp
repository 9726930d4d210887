/*
 * Drives dummy bots over a flat floor and checks their walking, turning and jumping. MakeBot puts
 * VornDummyPlayer on an avatar instance and steps once. The tests then step the clock themselves
 * and compare positions and speeds with worked formulas, so the frame length in a formula has to
 * be the one that was stepped.
 */
#include <gmock/gmock.h>

#include "core/update_manager.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/main_player_legacy.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/player/player_parts.h"
#include "support/scene_test.h"
#include "tools/bots/vorn_dummy_player.h"

namespace vorn {
namespace {

class BotTest : public SceneTest {
 protected:
  BotTest() {
    RegisterAvatarLooks();
    RegisterAvatarTemplates();
    Object::Create("UpdateManager").Add<UpdateManager>();
    Object::Create("MainPlayerLegacy").Add<MainPlayerLegacy>();
    Object& floor = Object::Create("Floor");
    // A height of 1 centred half a unit down puts the floor's top at y = 0.
    floor.Add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
  }

  VornDummyPlayer& MakeBot(Vec3 position = {}) {
    const Ref<Object> avatar =
        Instantiate(MainPlayerLegacy::GetAvatarPathByType(CharacterTypes::eManA), {.position = position});
    auto& bot = avatar->Add<VornDummyPlayer>();
    Runtime::Step(kFrame);
    return bot;
  }
  static Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
};

TEST_F(BotTest, WalksAUnitASecondAtAnyFrameRateAndTurnsOnlyWhileTheRightButtonIsHeld) {
  VornDummyPlayer& bot = MakeBot();
  const Quat facing = bot.object.Rotation();
  for (const float rate : {20.0f, 30.0f, 60.0f}) {
    int walked = 0;
    for (int frame = 0; frame < static_cast<int>(rate) * 3; ++frame) {
      const Vec3 before = bot.object.Position();
      // Read before the step, because a frame's move follows the direction held when it began.
      const Vec3 direction = bot.Direction();
      Runtime::Step(1 / rate);
      if (direction == Vec3(0)) continue;
      ASSERT_NEAR(glm::distance(Flat(bot.object.Position()), Flat(before)) * rate, 1, 0.01f) << rate << " a second";
      ++walked;
    }
    // Guards against a run in which the bot just stood still and every frame was skipped.
    EXPECT_GT(walked, 0);
    EXPECT_NEAR(glm::length(bot.Direction()), 1, 1e-5f);
    EXPECT_EQ(bot.Direction().y, 0);
  }
  EXPECT_EQ(bot.object.Rotation(), facing) << "no turn without the button";

  InputFeed::MousePress(MouseButton::Right, true);
  Pass(1.5f);
  EXPECT_NEAR(glm::dot(bot.object.Forward(), bot.Direction()), 1, 1e-4f);
  InputFeed::MousePress(MouseButton::Right, false);
}

TEST_F(BotTest, SpaceLaunchesEveryBotOnTheGroundOncePerPress) {
  VornDummyPlayer& one = MakeBot({0, 0, 0});
  VornDummyPlayer& two = MakeBot({5, 0, 5});
  Pass(0.5f);
  const float gravity = Physics::kGravity.y;
  EXPECT_NEAR(one.VerticalSpeed(), gravity * kFrame, 1e-4f) << "on the ground it only ever gains one frame's fall";

  InputFeed::KeyPress(Key::Space, true);
  Step();
  // The launch speed for a rise of 1.5 units, sqrt(2 * g * 1.5).
  const float takeOff = std::sqrt(1.5f * -2 * gravity);
  EXPECT_NEAR(takeOff, 5.42f, 0.005f);
  for (const VornDummyPlayer* bot : {&one, &two}) EXPECT_NEAR(bot->VerticalSpeed(), takeOff + gravity * kFrame, 1e-4f);
  Pass(0.4f);  // held: no second jump on the way up
  // One step for the press and 0.4 * 30 = 12 more make 13 frames of gravity.
  EXPECT_NEAR(one.VerticalSpeed(), takeOff + gravity * kFrame * 13, 1e-3f);
  EXPECT_GT(one.object.Position().y, 1);
  InputFeed::KeyPress(Key::Space, false);
  // The whole flight takes about 1.1 s, of which 0.43 have passed, so one more second is enough to
  // land.
  Pass(1);
  EXPECT_NEAR(one.object.Position().y, 0, 0.05f);
  EXPECT_NEAR(one.VerticalSpeed(), gravity * kFrame, 1e-4f);
}

}  // namespace
}  // namespace vorn
