/*
 * Tests three small windows without a back end: the avatar customizing panel, the counter its
 * steps use, and the sell window. The panel's fixture wires two avatars, the button grids and the
 * Man and Woman buttons by hand. Its test then follows one visit from opening to leaving, where
 * choices may reach the preview but not the player.
 */
#include <gmock/gmock.h>

#include "economy/avatar_customizing.h"
#include "economy/sell_register_manager.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/catalogue.h"
#include "scenes/kit/kit.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class Panel : public SceneTest {
 protected:
  Panel() {
    RegisterCatalogue();
    Assemble([this] {
      Object& canvas = CityCanvas("Canvas");
      player = DressAvatar(Object::Create("Player"), CharacterTypes::eWomanB);
      preview = DressAvatar(Object::Create("Preview"), CharacterTypes::eManA);
      // Gives the player a look unlike the preview's Man A, so that finding the two equal after
      // opening proves the look was copied.
      player->SetAvatarDesc(UserAvatarData{.charType = 6, .customCfg = {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}});
      root = canvas.Add<AvatarCustomizingElementRoot>();
      root->previewCostume = preview;
      root->typeSelectButtonRoot = Grid(canvas, {176, 120}, 6);
      root->avatarElementRoot = Grid(canvas, {176, 200}, 6);
      root->manButton = SecondaryButton(canvas, Verbatim("Man"));
      root->womanButton = SecondaryButton(canvas, Verbatim("Woman"));
    });
    Step();
  }

  // Names what the shelf offers, in order. A button there carries either a character or a part, so
  // one list can describe both kinds of shelf.
  std::vector<std::string> Shelf() const {
    std::vector<std::string> shown;
    for (const Ref<Object>& made : root->instanceButtons) {
      if (const auto character = made->Get<CharacterSelectButton>()) shown.push_back(NameOf(character->type));
      if (const auto part = made->Get<AvatarSelectButton>()) shown.push_back(part->ptName);
    }
    return shown;
  }

  Ref<Customizer> player, preview;
  Ref<AvatarCustomizingElementRoot> root;
};

TEST_F(Panel, OpensOnThePlayersLookTriesPartsOnThePreviewOnlyAndLeavesWithoutThem) {
  // The panel has to know the player's avatar before it opens, since it opens on that avatar's sex
  // and look.
  root->SetMainCustomizer(*player);
  root->OnPanel();
  EXPECT_EQ(root->womanButton->face->color, AvatarCustomizingElementRoot::validCol);
  EXPECT_EQ(root->manButton->face->color, AvatarCustomizingElementRoot::invalidCol);
  EXPECT_THAT(Shelf(), ElementsAre("eWomanA", "eWomanB"));
  EXPECT_EQ(preview->GetAvatarData(), player->GetAvatarData()) << "the preview shows the player's own look";

  root->OnClickedManButton();
  EXPECT_THAT(Shelf(), ElementsAre("eManA", "eManB", "eManC", "eManD", "eManE"));
  EXPECT_EQ(preview->GetCharacterTypes(), CharacterTypes::eManA);

  // The hair category, then its second alternative.
  root->typeButtons.at(1)->SendSignal();
  // Guards the press on index 1 below: the shelf must now hold the three hairs and no longer the
  // five men.
  ASSERT_EQ(Shelf().size(), 3u);
  root->instanceButtons.at(1)->Get<AvatarSelectButton>()->bt->onClick();
  EXPECT_EQ(preview->GetCurPartIdx(Parts::eHair), 1);
  EXPECT_EQ(player->GetCharacterTypes(), CharacterTypes::eWomanB) << "nothing reached the player";

  // Leaving discards the Man A trial by putting the player's look back on the preview, and it
  // empties the shelf.
  root->ExitAvatarPanel();
  EXPECT_EQ(preview->GetAvatarData(), player->GetAvatarData());
  EXPECT_TRUE(root->instanceButtons.empty());
}

class Counter : public SceneTest {};

TEST_F(Counter, ClampsItsStepsButNotWhatIsSetDirectly) {
  AvatarCustomizingElement& counter = Make<AvatarCustomizingElement>();
  counter.SetClampValue(0, 3);
  // The range is 0 to 3. A step up from 3 stays at 3 and a step down gives 2, but SetValue takes 9
  // as it is.
  counter.SetValue(3);
  counter.Step(1);
  EXPECT_EQ(counter.managedVariable, 3);
  counter.Step(-1);
  EXPECT_EQ(counter.managedVariable, 2);
  counter.SetValue(9);
  EXPECT_EQ(counter.managedVariable, 9);
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

class SellWindow : public SceneTest {};

TEST_F(SellWindow, ItsExitHidesItAndRegisteringChangesNothing) {
  Ref<SellRegisterManager> window;
  // The manager sits on the card, so hiding its object hides both buttons as well.
  Assemble([&] {
    Object& canvas = CityCanvas("Canvas");
    Object& card = canvas.AddChild("Sell");
    Button& exit = SecondaryButton(card, Verbatim("Exit"));
    Button& sell = PrimaryButton(card, Verbatim("Sell"));
    window = card.Add<SellRegisterManager>();
    window->Exit = exit;
    window->RegisterSell = sell;
  });
  // Registering must leave the window open; only the exit closes it.
  window->RegisterSell->onClick();
  EXPECT_TRUE(window->object.ActiveSelf());
  window->Exit->onClick();
  EXPECT_FALSE(window->object.ActiveSelf());
}

}  // namespace
}  // namespace vorn
