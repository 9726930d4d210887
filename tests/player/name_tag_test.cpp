#include <gmock/gmock.h>

#include "platform/render/vertex.h"
#include "player/look/customizer.h"
#include "player_test.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

using enum CharacterTypes;

class NameTagTest : public PlayerTest {
 protected:
  /// The highest corner of the body as it is drawn now, in the world.
  float Crown() {
    float top = std::numeric_limits<float>::lowest();
    for (const auto& renderer : Player().object.GetAllInChildren<SkinnedMeshRenderer>()) {
      MergedTriangles triangles;
      for (size_t part = 0; part < renderer->GetMesh()->Parts().size(); ++part) renderer->AddTo(triangles, part);
      for (const auto& vertex : triangles.vertices) top = std::max(top, vertex.position.y);
    }
    return top;
  }
  /// From the body's crown up to the lower edge of its name tag, in the world.
  float Clearance() {
    const BillboardForNameLabel& tag = *Player().nameLabel;
    const float halfHeight = tag.background->rect.Size().y / 2 * tag.object.WorldScale().y;
    return tag.object.Position().y - halfHeight - Crown();
  }
};

TEST_F(NameTagTest, StandsJustOverTheHeadOfEveryBodyHairAndSize) {
  // A hundredth of a unit is a pixel or two at the usual zoom.
  constexpr float kLeast = 0.01f, kMost = 0.06f;
  Spawn();
  EXPECT_THAT(Clearance(), testing::AllOf(testing::Gt(kLeast), testing::Lt(kMost))) << "costume";

  Customizer& look = *Player().customizer;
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
  Player().object.SetLocalScale(Vec3(1));
  Step();
  EXPECT_NEAR(Clearance(), clearance / VornPlayer::kScale, 0.01f);
}

TEST_F(NameTagTest, AnEmptyNameShowsNoPlate) {
  Spawn();
  BillboardForNameLabel& tag = *Player().nameLabel;
  EXPECT_EQ(tag.GetUserName(), "Mina");
  EXPECT_TRUE(tag.background->Enabled());
  tag.MakeNameLabel("");
  EXPECT_FALSE(tag.background->Enabled());
  tag.MakeNameLabel("Ben");
  EXPECT_TRUE(tag.background->Enabled());
}

}  // namespace
}  // namespace vorn
