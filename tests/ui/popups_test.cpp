/*
 * Drives popups, a fading text and a toast as a player meets them: a test opens one, taps a button
 * or lets time pass, then reads the live widgets. The widgets are found by type in the scene, and
 * the slider and toast tests take their waits from the widgets' own time fields.
 */
#include "hud_test.h"
#include "platform/render/texture.h"
#include "ui/popups/event_banner.h"

namespace vorn {
namespace {

using Popups = HudTest;

TEST_F(Popups, TheEventPopupStaysOffUntilTheFirstVisitOfALaterDay) {
  const auto showsOn = [&](Calendar::Date date) {
    Calendar::Simulate(Calendar::FromLocal(date));
    Play();
    ui->PopUp->ShowPopup(kEventPopup, "");
    return Shows("What's on today");
  };
  EXPECT_TRUE(showsOn({2024, 12, 31, 9}));
  Tap("Not again today");
  EXPECT_FALSE(Shows("What's on today"));
  // The day is kept as one number, 2024 * 10000 + 12 * 100 + 31 = 20241231, so 23:00 still counts
  // as the same day and the next midnight doesn't.
  EXPECT_EQ(LocalSettings::GetInt("EventPopUpDate"), 20241231);
  EXPECT_FALSE(showsOn({2024, 12, 31, 23}));
  EXPECT_TRUE(showsOn({2025, 1, 1, 0}));
}

TEST_F(Popups, TheBannersSlideOneWidthAndComeRound) {
  ui->PopUp->ShowPopup(kEventPopup, "");
  auto& slider = *Object::FindOfType<EventPopUpSliderEfx>();
  // A copy, so that the starting order holds even if the slider reorders its own list.
  const auto ring = slider.images;
  Pass(slider.waitTime + 0.3f);
  EXPECT_LT(ring[0]->rect.AnchoredPosition().x, -100);
  Pass(2);
  EXPECT_EQ(ring[1]->rect.AnchoredPosition().x, 0);
  EXPECT_EQ(ring[0]->rect.AnchoredPosition().x, 2 * ring[0]->rect.Size().x);
}

TEST_F(Popups, AnItemsPictureIsHalfAsLargeAgainAndSpareTextsAreDropped) {
  const SpritePtr sprite = Sprite::Make(Image(100, 80));
  const Picture& image = *Object::FindOfType<ItemGetPopUp>(Hidden::Include)->image;
  // The sprite of 100 by 80 becomes 150 by 120; without a picture the size is 225 even when the
  // default wasn't asked for.
  for (const auto& [picture, defaultSize, size] :
       {std::tuple(sprite, true, Vec2(225)), {sprite, false, {150, 120}}, {nullptr, false, Vec2(225)}}) {
    ui->PopUp->ShowPopup(kItemPopup, VornUIPopUp::Texts{"<color=#fda58f>Donut</color>", "Thanks", "Spare"}, picture,
                         defaultSize);
    EXPECT_EQ(image.rect.Size(), size);
  }
  Tap("Thanks");
  for (const int unknown : {-1, 3}) ui->PopUp->ShowPopup(unknown, "Donut");
  EXPECT_FALSE(Shows("Donut"));
}

TEST_F(Popups, AFadingTextRestartsAndWithNoTimeIsClearAtOnce) {
  const Color& color = ui->fadeOutText->targetText->color;
  ui->fadeOutText->SetText("One", 2);
  Pass(1);
  EXPECT_NEAR(color.a, 0.5f, 0.05f);
  ui->fadeOutText->SetText("Two", 4);
  Pass(1);
  // One second of four leaves 1 - 1/4 = 0.75; carrying on from the first text's 0.5 would end
  // lower.
  EXPECT_NEAR(color.a, 0.75f, 0.05f);
  ui->fadeOutText->SetText("Three", 0);
  EXPECT_EQ(color, (Color{1, 0, 1, 0}));
}

TEST_F(Popups, ASecondToastTakesAFullDelayAndTheFirstNeverCallsBack) {
  ToastMessage& toast = *Object::FindOfType<ToastMessage>(Hidden::Include);
  std::string faded;
  toast.Show("Two\nlines", {*this, [&] { faded += "first"; }});
  EXPECT_EQ(toast.text->fontSize, 22);
  Pass(toast.delayTime - 0.2f);
  toast.Show("One line", {*this, [&] { faded += "second"; }});
  EXPECT_EQ(toast.text->fontSize, 24);
  // Nearly two delays have now passed since the first toast, so full alpha shows that the second
  // began its own wait.
  Pass(toast.delayTime - 0.2f);
  EXPECT_EQ(toast.canvasGroup->alpha, 1);
  Pass(toast.fadeOutTime + 0.5f);
  EXPECT_EQ(toast.canvasGroup->alpha, 0);
  EXPECT_EQ(faded, "second");
}

}  // namespace
}  // namespace vorn
