/*
 * Uses avatar items and checks that they change both the local player's body and the shop's
 * separate preview model. The fixture stands in for the back end, makes a Man D player and dresses
 * a second Man D, which it hands to the previewer. Items are built straight from a product record,
 * so neither a catalogue nor an inventory is needed.
 */
#include <gmock/gmock.h>

#include "backend/item_utility.h"
#include "economy/items.h"
#include "economy/vorn_avatar_previewer.h"
#include "platform/widgets/graphic.h"
#include "player/player_test.h"
#include "scenes/sound/sound.h"
#include "support/recording_listener.h"
#include "ui/hud/hud_root.h"

namespace vorn {
namespace {

/// A local Man D, and the shop's preview model beside it.
class AvatarItems : public PlayerTest {
 protected:
  AvatarItems() {
    listener.StandInForBackEnd();
    ServerManager::Inst()->authToken = "Bearer t";
    BuildSoundManager();
    Object::Create("HUDRoot").Add<UI2DVisibilityController>();
    hud->Alret = {"Alert", [](Object& alert) { alert.AddChild("Text").Add<Label>(); }};
    registry->MakeSinglePlayAvatar(CharacterTypes::eManD, {}, {});
    Step(3);
    preview = DressAvatar(Object::Create("PreviewModel"), CharacterTypes::eManD);
    preview->SetAvatarDesc(UserAvatarData{.charType = static_cast<int32_t>(CharacterTypes::eManD)});
    Make<VornAvatarPreviewer>([this](VornAvatarPreviewer& made) { made.PreviewModelCustomizer = preview; });
    Step();
  }
  // Nests the given value under the name and the code, the shape an avatar product has. The
  // thumbnail path is entered before the item is made.
  static ItemPtr Avatar(int32_t code, const std::string& name, const std::string& value) {
    ItemUtility::thumbnailsPath[code] = "ItemThumbnail/Avatar/" + name;
    VornProductClient product;
    product.name = name;
    product.type = "avatar";
    product.productCode = code;
    product.value = Json::Parse(fmt::format(R"({{"Key":{},"Value":{{"Key":"{}","Value":{}}}}})", code, name, value));
    return VornItem::Make(product);
  }
  Customizer& Body() const { return *registry->GetCustomizer(); }

  RecordingListener listener;
  Ref<Customizer> preview;
};

TEST_F(AvatarItems, APartAndAWholeCharacterGoOnThePlayerAndOnTheShopsPreviewModel) {
  const ItemPtr hair = Avatar(990001, "ManDHair_C", R"({"Key":3,"Value":0})");
  ASSERT_TRUE(hair);
  hair->UseItem();
  // Part indices count from 0, so ManDHair_C is number 2.
  EXPECT_EQ(Body().GetCurPartIdx(Parts::eHair), 2);
  EXPECT_EQ(preview->GetCurPartIdx(Parts::eHair), 2) << "the preview model still wears the old hair";

  // A name without a part replaces the whole character, so both models must change from Man D to
  // Man B.
  const ItemPtr character = Avatar(990002, "eManB", R"({"Key":1,"Value":5})");
  ASSERT_TRUE(character);
  character->UseItem();
  EXPECT_EQ(Body().GetCharacterTypes(), CharacterTypes::eManB);
  EXPECT_EQ(preview->GetCharacterTypes(), CharacterTypes::eManB) << "the preview model is still Man D";
}

}  // namespace
}  // namespace vorn
