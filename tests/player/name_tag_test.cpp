/*
 * Measures where name tags stand and how large they look. The height of the head is taken from the
 * skinned triangles as they are drawn, so a change of body, hair or size shows in the result. Tag
 * sizes are projected through the game camera and compared as shares of the screen's height. A
 * frame has to run after each change before measuring, because the tag takes its new place and
 * size then.
 */
#include <gmock/gmock.h>

#include "platform/device/screen.h"
#include "platform/render/vertex.h"
#include "player/look/customizer.h"
#include "player_test.h"
#include "scenes/hud/bubbles.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

using enum CharacterTypes;

class NameTagTest : public PlayerTest {
 protected:
  /// The highest corner of the body as it is drawn now, in the world.
  float Crown() {
    // Starts below any possible corner, so the first one replaces it even if it lies under zero.
    float top = std::numeric_limits<float>::lowest();
    for (const auto& renderer : Player().object.GetAllInChildren<SkinnedMeshRenderer>()) {
      MergedTriangles triangles;
      // A mesh can have several parts, one for each material, and the highest corner may be in any
      // of them.
      for (size_t part = 0; part < renderer->GetMesh()->Parts().size(); ++part) renderer->AddTo(triangles, part);
      for (const auto& vertex : triangles.vertices) top = std::max(top, vertex.position.y);
    }
    return top;
  }
  /// From the body's crown up to the lower edge of its name tag, in the world.
  float Clearance() {
    const BillboardForNameLabel& tag = *Player().nameLabel;
    // The tag's position is its centre, so half the plate's height, scaled to the world, leads to
    // the lower edge. A plate 0.4 high at scale 0.5 reaches 0.1 down.
    const float halfHeight = tag.background->rect.Size().y / 2 * tag.object.WorldScale().y;
    return tag.object.Position().y - halfHeight - Crown();
  }
};

TEST_F(NameTagTest, StandsJustOverTheHeadOfEveryBodyHairAndSize) {
  // A hundredth of a unit is a pixel or two at the usual zoom.
  constexpr float kLeast = 0.01f, kMost = 0.06f;
  Spawn();
  // A value below zero would mean that the plate cuts into the head.
  EXPECT_THAT(Clearance(), testing::AllOf(testing::Gt(kLeast), testing::Lt(kMost))) << "costume";

  Customizer& look = *Player().customizer;
  // Seven bodies with three hairs each make 21 looks, and the gap has to fit them all without a
  // setting for each.
  for (const CharacterTypes body : {eManA, eManB, eManC, eManD, eManE, eWomanA, eWomanB}) {
    look.ChangeCharacterType(body);
    for (int hair = 0; hair < 3; ++hair) {
      look.SetPart(Parts::eHair, hair);
      Step();
      EXPECT_THAT(Clearance(), testing::AllOf(testing::Gt(kLeast), testing::Lt(kMost)))
          << static_cast<int>(body) << " " << hair;
    }
  }
  // A giant's tag grows with it and keeps its place.
  const float clearance = Clearance();
  // Goes from the usual scale to 1, so the gap grows by 1 / kScale. At a scale of 0.33, a gap of
  // 0.03 would become about 0.09.
  Player().object.SetLocalScale(Vec3(1));
  Step();
  EXPECT_NEAR(Clearance(), clearance / VornPlayer::kScale, 0.01f);
}

TEST_F(NameTagTest, TagsLookNeitherTinyFarAwayNorHugeCloseUp) {
  Spawn();
  const Camera& lens = *camera->GetCamera();
  // The share of the view's height that a tag's plate covers.
  const auto shown = [&](const BillboardForNameLabel& tag) {
    // The two edges are projected separately, so distance and lens are both part of the measured
    // share.
    const float half = tag.background->rect.Size().y / 2 * tag.object.WorldScale().y;
    const Vec3 top = lens.WorldToScreenPoint(tag.object.Position() + kUp * half);
    const Vec3 bottom = lens.WorldToScreenPoint(tag.object.Position() - kUp * half);
    return (top.y - bottom.y) / static_cast<float>(Screen::Size().y);
  };
  const float own = shown(*Player().nameLabel);
  // Strictly inside the limits, which shows that the tag is not being resized at this distance.
  EXPECT_THAT(
      own, testing::AllOf(testing::Gt(BillboardForNameLabel::kShown.x), testing::Lt(BillboardForNameLabel::kShown.y)))
      << "the own tag keeps its size at the usual zoom";

  Object& stranger = Object::Create("Stranger");
  BillboardForNameLabel& tag = BuildNameTag(stranger, kUp * 2.3f);
  tag.MakeNameLabel("Sumin");
  // Flattened to the horizontal, so that a tilted camera does not change the distances or the
  // height.
  const Vec3 ahead = glm::normalize(lens.object.Forward() * Vec3(1, 0, 1));
  // Two distances are very near and two are far away, so that both the upper and the lower limit
  // come into play.
  for (const float distance : {0.6f, 1.5f, 40.0f, 90.0f}) {
    // Taking off the 2.3 units at which the tag is fixed puts it level with the camera, however
    // far away the stranger is.
    stranger.SetPosition(lens.object.Position() + ahead * distance - kUp * 2.3f);
    Step();
    constexpr float kRounding = 0.002f;
    EXPECT_THAT(shown(tag), testing::AllOf(testing::Ge(BillboardForNameLabel::kShown.x - kRounding),
                                           testing::Le(BillboardForNameLabel::kShown.y + kRounding)))
        << distance;
  }
  // The stranger is still 90 units away, where its tag has grown most. The lower edge may lie at
  // most 0.3 below the height of 2.3 at which it was fixed.
  const float lower = tag.object.Position().y - tag.background->rect.Size().y / 2 * tag.object.WorldScale().y;
  EXPECT_GT(lower, stranger.Position().y + 2) << "a grown tag grows upward, clear of the head";
}

TEST_F(NameTagTest, AnEmptyNameShowsNoPlate) {
  Spawn();
  BillboardForNameLabel& tag = *Player().nameLabel;
  EXPECT_EQ(tag.GetUserName(), "Mina");
  EXPECT_TRUE(tag.background->Enabled());
  tag.MakeNameLabel("");
  EXPECT_FALSE(tag.background->Enabled());
  // A name given after an empty one must bring the plate back.
  tag.MakeNameLabel("Ben");
  EXPECT_TRUE(tag.background->Enabled());
}

}  // namespace
}  // namespace vorn
