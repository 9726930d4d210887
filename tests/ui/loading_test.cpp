/*
 * Leads the city's HUD through loading, signing in and the player's portrait, with back-end
 * answers served by the test. Requests and animations need frames to finish, so each test steps
 * until a state is reached or passes a known time before it looks at the screen. Saved settings
 * are read back as well, because the next visit starts from them. The fixture supplies the HUD,
 * and a test that needs a login view makes its own.
 */
#include "core/grouped_number.h"
#include "hud_test.h"
#include "map/lighting/sun_modifier.h"
#include "platform/device/device.h"
#include "platform/device/system_prompts.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "player/main_player_legacy.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

using Loading = HudTest;

TEST_F(Loading, FourStepsLeadThroughCloudsAndGuideToTheEventPopup) {
  LocalSettings::SetText(setting::kCurrentZone, "z");
  auto& registry = *MainPlayerLegacy::Inst();
  int completions = 0, fans = 0;
  std::vector<bool> lightSwitches;
  root->OnLoadingComplete.Connect(*this, [&] { ++completions; });
  SunModifier::Inst()->onUpdateLight.Connect(*this, [&](bool isNight) { lightSwitches.push_back(isNight); });
  // Adds only when the fan is shown, since a false counts as zero.
  ui->onShowGestureFan.Connect(*this, [&](bool shown) { fans += shown; });

  auto& view = Make<MobileLoginViewController>();
  ASSERT_TRUE(StepUntil([&] { return registry.isDownloaded; }));
  EXPECT_FALSE(view.object.IsActive());
  EXPECT_EQ(registry.avatarData.charType, 8) << "the back end has no look for this user";
  EXPECT_THAT(lightSwitches, testing::ElementsAre(false)) << "the loaded map sets the day once";
  // Two of the four steps are done by now. Time alone does not move the bar on, however long the
  // wait.
  Pass(10);
  EXPECT_TRUE(Shows("50%"));
  EXPECT_FALSE(Shows("mina"));

  // Two steps are left and three are reported. The extra one neither pushes the bar past 100% nor
  // completes the loading twice.
  for (int step = 3; step <= 5; ++step) root->UpdateLoadingProcess();
  Pass(0.6f);
  EXPECT_TRUE(Shows("100%"));
  EXPECT_EQ(completions, 0);
  // Counted from the last step, the full bar shows at 0.6 seconds, is gone at 2.6 while the
  // loading view still covers the city, and completion comes by 4.1. Only then does the player's
  // name appear.
  Pass(2);
  EXPECT_FALSE(Shows("100%"));
  EXPECT_TRUE(root->LoadingView->object.IsActive());
  Pass(1.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Shows("mina"));

  root->ShowGuide();
  Tap("Let's go");
  EXPECT_TRUE(Shows("What's on today"));
  EXPECT_EQ(fans, 1);
}

TEST_F(Loading, PicturesAlwaysChangeToAnotherAndASingleOneStays) {
  root->StartMobileLoading();
  for (int swap = 0; swap < 8; ++swap) {
    const SpritePtr before = root->loadingImage[0]->sprite;
    Pass(1.5f);
    // Halfway through a cross-fade, the second image holds the incoming picture and the two alphas
    // add up to one. The first image takes that picture over when the fade ends.
    EXPECT_NEAR(root->loadingImage[0]->color.a + root->loadingImage[1]->color.a, 1, 1e-4f);
    EXPECT_NE(root->loadingImage[1]->sprite, before);
    ASSERT_TRUE(StepUntil([&] { return root->loadingImage[0]->sprite != before; }));
  }

  Reset();
  root->loadingSprites.assign(2, root->loadingSprites.front());
  root->StartMobileLoading();
  Pass(1.5f);
  // In a set with no other picture to change to, no fade begins, so the front image is still
  // opaque at a moment that falls within a fade above.
  EXPECT_EQ(root->loadingImage[0]->color, kWhite);
}

TEST_F(Loading, WhileTheGameStandsStillOnlyTheSpinnerTurns) {
  root->StartMobileLoading();
  Step();
  Object* const found = root->LoadingView->object.Search([](Object& it) { return it.name == "Arc"; });
  // Has to come before time is stopped: a failed assertion leaves the test at once, and the scale
  // would stay at zero.
  ASSERT_TRUE(found);
  Object& spinner = *found;
  Time::scale = 0;
  // Gives the bar somewhere to go, so that its standing still is due to the stopped time.
  root->UpdateLoadingProcess();
  Step();
  const float turned = spinner.LocalEuler().z;
  const float bar = root->loadingSlider->Value();
  const SpritePtr picture = root->loadingImage[0]->sprite;
  Step(90);
  const bool barStood = root->loadingSlider->Value() == bar, pictureStood = root->loadingImage[0]->sprite == picture;
  // The scale is shared by everything, so the results are kept in variables and it is restored
  // before they are checked.
  Time::scale = 1;
  EXPECT_NE(spinner.LocalEuler().z, turned);
  EXPECT_TRUE(barStood);
  EXPECT_TRUE(pictureStood);
}

TEST_F(Loading, TheShortTipGetsTheNarrowBoxAndDismissingIsNoted) {
  root->StartMobileLoading();
  Step();
  ToolTipManager& tips = *ToolTipManager::Inst();
  EXPECT_EQ(tips.ToolTipSize->Size(), Vec2(600, 120));
  tips.PickupToolTip(2);
  EXPECT_EQ(tips.ToolTipSize->Size(), Vec2(188, 120));
  EXPECT_TRUE(Shows("Have fun!"));
  Tap("Quit(Button)");
  // This is true after the tip has been closed, so it cannot be read as the tip being on screen.
  EXPECT_TRUE(tips.IsTooltipShow());
  EXPECT_FALSE(Shows("Have fun!"));
}

TEST_F(Loading, TheGuardedReviewRunsItsActionUnlessAReviewIsLaunched) {
  int actions = 0, launches = 0;
  StoreReview::onLaunch.Connect(*this, [&] { ++launches; });
  // Returns running totals, launches first, and not what this one call added.
  const auto ask = [&] {
    VornGameManager::Inst()->CallReview({*this, [&] { ++actions; }});
    Step(2);
    return std::pair(launches, actions);
  };
  // The first call launches a review and holds the action back. The second finds the stored mark
  // and runs the action instead. With the mark deleted but the store failing, the action still
  // runs and no launch is counted.
  EXPECT_EQ(ask(), std::pair(1, 0));
  EXPECT_EQ(ask(), std::pair(1, 1));
  LocalSettings::Delete(setting::kReview);
  StoreReview::error = "NoStore";
  EXPECT_EQ(ask(), std::pair(1, 2));
  StoreReview::error.clear();
  EXPECT_TRUE(Logged("REVIEW_ERROR:NoStore"));
}

TEST_F(Loading, TheCitysOwnLoginViewSignsInAndEntersTheChosenZone) {
  using View = MobileLoginViewController;
  auto& view = Make<View>([](View& made) {
    // Kept disabled, so that the test takes the view through its stages by calling them one at a
    // time.
    made.SetEnabled(false);
    Object& canvas = CityCanvas("Login", 1, &made.object);
    // menuList is indexed by these same constants, so the menus have to be added in their order,
    // the last included.
    for (int menu = View::kOpening; menu <= View::kZones; ++menu)
      made.menuList.push_back(StartHidden(Layer(canvas, "Menu")));
    for (Ref<Button>* button : {&made.titleLoginBtn, &made.titleSignUpBtn, &made.titleLanguageBtn}) {
      *button = SecondaryButton(*made.menuList[View::kOpening], Verbatim("Opening"));
    }
    made.idInputField = BareField(*made.menuList[View::kLogin], "Id", {});
    made.pwdInputField = BareField(*made.menuList[View::kLogin], "Password", {});
    // The 1 is an index into zoneIDList below, so this button chooses "z".
    made.AddListenerLoadMap(PrimaryButton(*made.menuList[View::kZones], Verbatim("Second")), 1);
    for (Ref<Object>* cover : {&made.loginLoding, &made.noticePopup, &made.updatePopup}) {
      *cover = StartHidden(Layer(canvas, "Cover"));
    }
    made.noticePopupText = Body(*made.noticePopup, {});
    made.zoneIDList = {"other", "z"};
    made.bundleVersionCode = 4;
  });
  view.TitleOpening();
  Pass(2.5f);
  EXPECT_FALSE(view.titleLoginBtn->interactable);
  Pass(0.7f);
  EXPECT_TRUE(view.titleLoginBtn->interactable);

  // The popup needs both a version newer than the view's own 4 and the forced flag, so only the
  // last pair opens it.
  for (const auto& [newest, forced] : {std::pair(4, true), {5, false}, {5, true}}) {
    Serve("/StreamingAssets/projectVersion.json", VersionInfo{newest, forced});
    view.VersionCheck();
    Settle();
    EXPECT_EQ(view.updatePopup->IsActive(), newest == 5 && forced);
  }

  view.TitleLogin();
  view.idInputField->SetText("jun@example.com");
  // No answer for the login address has been served yet, so this attempt fails. The id must not be
  // remembered until an attempt succeeds.
  view.MobileLogin();
  Settle();
  EXPECT_TRUE(Shows("Account information is incorrect."));
  EXPECT_FALSE(LocalSettings::HasKey("MobileID"));

  Serve("/auth/login", AuthData{"Bearer", "t", "r"});
  Serve("/auth/user-info", UserModel::UserInfo{.id = "u2", .username = "jun"});
  view.MobileLogin();
  ASSERT_TRUE(StepUntil([&] { return root->GetUserName() == "jun"; }));
  EXPECT_EQ(LocalSettings::GetText("MobileID"), "jun@example.com");
  EXPECT_FALSE(view.loginLoding->IsActive());
  Tap("Second");
  ASSERT_TRUE(StepUntil([&] { return loader->IsMapLoaded(); }));
  EXPECT_EQ(LocalSettings::GetText(setting::kCurrentZone), "z");
}

using Portrait = HudTest;

TEST_F(Portrait, ShowsAndStoresTheBalancesAndKeepsThemWhenARequestFails) {
  Serve("/api/v2/my-account/vorn-coin/balance", VornCoin{1234567});
  Serve("/api/v2/page/my-account/vorn-cash/balance", VornCash{999});
  Play();
  Settle();
  EXPECT_TRUE(Shows("1,234,567"));
  EXPECT_TRUE(Shows("999"));

  Serve("/api/v2/my-account/vorn-coin/balance", VornCoin{1000});
  // Only the cash request fails. The two balances are fetched separately, so the coins still
  // change to 1,000 while the cash keeps its last good figure.
  listener.Answer("/api/v2/page/my-account/vorn-cash/balance", {.status = 500});
  ServerManager::Inst()->onBalanceChanged();
  Settle();
  EXPECT_TRUE(Shows("1,000"));
  EXPECT_TRUE(Shows("999"));
  EXPECT_EQ(ServerManager::Inst()->loginedUserData.coin->vornCoin, 1000);
  // Six digits would put a separator straight after the minus sign if the sign were counted as a
  // digit.
  EXPECT_EQ(GroupedNumber(-123456), "-123,456");

  std::string opened;
  Device::onOpenUrl.Connect(*this, [&](const std::string& url) { opened = url; });
  Object::FindOfType<ProfileManager>()->url = "https://example.com/mine";
  Tap("Face");
  EXPECT_EQ(opened, "https://example.com/mine");
}

TEST_F(Portrait, ANewBodyChangesThePictureEndsTheBuffAndDecidesOnTheGestureButton) {
  const SpritePtr icon = Sprite::Make(Image(4, 4));
  Resources<Sprite>::Register("Icons/Avatar/eOneBodyJ", [icon] { return icon; });
  ui->gesture = StartHidden(Object::Create("Gesture"));
  // A buff has to be showing first, or its picture being hidden after the change would prove
  // nothing.
  ui->SetBuffOn(icon);
  OnCharacterChange(CharacterTypes::eOneBodyJ);
  EXPECT_EQ(ui->portrait->playerAvatarImage->sprite, icon);
  EXPECT_FALSE(ui->portrait->buff.buffImage->object.IsActive());
  EXPECT_TRUE(ui->gesture->IsActive());

  // This value has no picture registered, so the portrait is switched off rather than left with
  // the old one.
  OnCharacterChange(CharacterTypes::eCnt);
  EXPECT_FALSE(ui->portrait->playerAvatarImage->Enabled());
  EXPECT_FALSE(ui->gesture->IsActive());
}

}  // namespace
}  // namespace vorn
