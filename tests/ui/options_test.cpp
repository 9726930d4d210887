/*
 * Works the options menu, the main menu and the photo tool by tapping their buttons, then checks
 * both the live state and what was stored. Starting a new visit is how a test tells a setting that
 * is kept from one that is forgotten.
 */
#include "core/game_events.h"
#include "hud_test.h"
#include "map/lighting/light_controller.h"
#include "platform/device/gallery.h"
#include "platform/device/screen.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

using Options = HudTest;

// Reads the first light of that list, which must not be empty.
Shadows SunShadows() { return LightController::Inst()->noAffectedLight.front()->shadows; }

TEST_F(Options, ShadowsAndSoundAreKeptAndThePaceIsNot) {
  EXPECT_EQ(LocalSettings::GetText("SHADOW_KEY"), "Off");
  EXPECT_EQ(LocalSettings::GetText("SOUND_KEY"), "On|On");
  EXPECT_EQ(SunShadows(), Shadows::None);
  Play();
  float speed = 0;
  ui->onSpeedChosen.Connect(*this, [&](float chosen) { speed = chosen; });
  // Effects is tapped twice and so ends on again, while Music is tapped once. The stored text
  // "Off|On" therefore has music first and effects second.
  for (const char* button : {"Options", "Walk", "ShadowOn", "Effects", "Music", "Effects"}) Tap(button);
  EXPECT_EQ(speed, 0.9f);
  EXPECT_FALSE(ui->IsRunning);
  EXPECT_EQ(LocalSettings::GetText("SOUND_KEY"), "Off|On");

  ui->SetSoundBGM(true);
  Play();
  EXPECT_EQ(SunShadows(), Shadows::Hard);
  EXPECT_TRUE(SoundManager::Inst()->bgmSource->Muted());
  EXPECT_FALSE(SoundManager::Inst()->sfxSource->Muted());
  Tap("Options");
  const OptionMenu& menu = *ui->optionMenu;
  // A chosen button is known only by its fill. The face colour is converted to bytes first so that
  // the two can be compared exactly.
  const auto isChosen = [&](const Button* button) { return Color32(button->face->color) == menu.selected.fill; };
  EXPECT_TRUE(isChosen(menu.buttonRunning) && isChosen(menu.buttonShadowOn) && isChosen(menu.buttonSoundEffect));
  EXPECT_FALSE(isChosen(menu.buttonWalk) || isChosen(menu.buttonShadowOff) || isChosen(menu.buttonSoundBGM));
  EXPECT_TRUE(Shows("BGM OFF"));
}

TEST_F(Options, AStoredSoundSettingWithOneHalfIsCompleted) {
  LocalSettings::SetText("SOUND_KEY", "Off");
  Play();
  Tap("Options");
  // The button already reads ON, so the missing second half counted as on. Tapping it writes both
  // halves.
  Tap("SFX ON");
  EXPECT_EQ(LocalSettings::GetText("SOUND_KEY"), "Off|Off");
}

TEST_F(Options, TheMainMenuKeepsOnePopupOpenAndBearsOneWithoutAnEntry) {
  using enum MobileMainMenuController::MainMenuPopup;
  auto& menus = *Object::FindOfType<MobileMainMenuController>();
  const Ref shop = menus.MainMenuPopupList[Shop] = Object::Create("Shop");
  menus.Btn_ActiveMenuPopup(Shop);
  menus.AddMenu();
  menus.Btn_ActiveMenuPopup(Setting);
  EXPECT_FALSE(shop->IsActive());
  EXPECT_TRUE(ui->optionMenu->object.IsActive());
  // Dance has no popup in the list, yet the one that was open still has to close.
  menus.Btn_ActiveMenuPopup(Dance);
  EXPECT_FALSE(ui->optionMenu->object.IsActive());
}

class Photos : public HudTest {
 protected:
  Photos() {
    Screen::Open(true);
    Play();
  }
  // The screen opened in the constructor is not part of the scene, so it has to be closed here for
  // the next test.
  ~Photos() override { Screen::Close(); }

  static void TakeAndSave() {
    for (const char* button : {"Photo", "ShotButton", "Save to my pictures"}) Tap(button);
    Step();
  }
};

TEST_F(Photos, APhotoLeavesOutTheBarsAndIsNamedAfterThePlayerAndTheMoment) {
  Calendar::Simulate(Calendar::FromLocal({2024, 3, 5, 14, 7, 9}));
  // Both slashes become underscores in the file name and the dots stay, so the name cannot point
  // into another folder.
  root->SetPlayerName("../mi\\na");
  std::string mission;
  GameEvents::OnQuestUpdate.Connect(*this, [&](const std::string& type, int, auto&) { mission += type; });
  TakeAndSave();
  EXPECT_TRUE(Shows("Screenshot saved."));
  EXPECT_EQ(mission, "C");
  const Path saved = Gallery::Folder() / "Lumbrovanter" / "Lumbrovanter_.._mi_na_20240305_140709.png";
  const auto file = ReadFile(saved);
  ASSERT_TRUE(file);
  // The bar is 224 of 1920 wide.
  EXPECT_EQ(Image::Decode(*file)->Size(), Vec2i(1280 - 149 - 50, 720));
  EXPECT_TRUE(FindWidget("Jump"));
  EXPECT_FALSE(ui->electronicDisplayer->object.IsActive());

  ui->filePathList = {saved};
  ui->AllDeleteImage();
  EXPECT_FALSE(exists(saved));
}

TEST_F(Photos, AFailedSaveSaysSoAndTheNextPhotoReleasesTheLast) {
  // An empty file takes the place of the gallery folder, so nothing can be written inside it.
  ASSERT_TRUE(WriteFile(Gallery::Folder(), {}));
  TakeAndSave();
  EXPECT_TRUE(Shows("could not be saved"));
  // Held weakly, so that the test does not itself keep the picture alive. Taking the next shot
  // must drop the last owner.
  const std::weak_ptr<Texture> first = ui->screenShot;
  Tap("Photo");
  EXPECT_FALSE(FindWidget("Jump") || FindWidget("DayNight") || FindWidget("News"));
  Tap("ShotButton");
  EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace vorn
