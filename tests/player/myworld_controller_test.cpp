#include <gmock/gmock.h>

#include "core/game_events.h"
#include "player/control/myworld_vorn_player.h"
#include "player_test.h"

namespace vorn {
namespace {

/// The personal world's controller on an avatar that carries it, held to the city controller's figures.
class MyworldControllerTest : public PlayerTest {
 protected:
  MyworldControllerTest() {
    Assemble([this] {
      Object& avatar = *Instantiate(MainPlayerLegacy::GetAvatarPathByType(CharacterTypes::eOneBodyJ));
      player = avatar.Add<MyworldVornPlayer>();
    });
    Step(3);
    GameEvents::OnQuestUpdate.Connect(*this, [this](const std::string&, int, const std::string&) { ++deeds; });
  }

  float Leap() {
    const float start = player->object.Position().y;
    hud->onJumpPressed();
    do {
      Runtime::Step(0.002f);
    } while (player->velocity.y > 0);
    return player->object.Position().y - start;
  }

  Ref<MyworldVornPlayer> player;
  int deeds = 0;
};

TEST_F(MyworldControllerTest, ItWalksAndJumpsByTheCityFiguresAndCountsNoMission) {
  ASSERT_EQ(registry->GetMainVornPlayer().Get(), player.Get()) << "the HUD's jump and the potions reach it";
  const Vec3 start = player->object.Position();
  Hold(Key::W, 1);
  EXPECT_NEAR(glm::distance(start, player->object.Position()), MainVornPlayer::kWalkSpeed, 0.01f);

  EXPECT_NEAR(Leap(), 0.65f, 0.01f);  // At the top after 0.36 s, too early for the second.
  EXPECT_NEAR(Leap(), 0, 0.01f);
  Pass(0.2f);
  EXPECT_NEAR(Leap(), 0.65f, 0.01f) << "the double jump half a second after the first";
  Pass(2);
  EXPECT_NEAR(player->object.Position().y, 0, 0.01f);
  EXPECT_EQ(deeds, 0);
}

TEST_F(MyworldControllerTest, EmotionsAndPosesStartUnlessRiding) {
  player->SetEmotionValue(3);
  EXPECT_EQ(player->animator->GetFloat("Gesture"), 3);
  player->SetPoseValue(2);
  EXPECT_EQ(player->animator->GetFloat("Pose"), 2);
  player->ResetEmotionValue();
  EXPECT_EQ(player->animator->GetFloat("Gesture"), 0);
  player->RideState = true;
  player->SetEmotionValue(4);
  player->SetPoseValue(4);
  EXPECT_EQ(player->animator->GetFloat("Gesture"), 0);
  EXPECT_EQ(player->animator->GetFloat("Pose"), 2);
}

TEST_F(MyworldControllerTest, TheJumpPotionLiftsItAsItLiftsTheCityAvatar) {
  player->SetJumpValue(2.5f, 10);
  Step();
  const float leap = Leap();
  // Two and a half times the speed on half the gravity: 2.5² × 2 = 12.5 times as high.
  EXPECT_NEAR(leap, 0.65f * 12.5f, 0.1f);
  Pass(11);
  EXPECT_EQ(player->jumpValue, 1);
}

}  // namespace
}  // namespace vorn
