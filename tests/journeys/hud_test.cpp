#include <gmock/gmock.h>

#include "game.h"

namespace vorn {
namespace {

class HudJourney : public Journey {
 protected:
  /// Past the loading screen, with the guide open.
  static void Arrive(Game& game, std::string_view guideButton) {
    game.Do(fmt::format("signin mina@example.com password123\nenter zone-busan\nexpect \"{}\" 60", guideButton));
    // The guide comes once the bar is full, the curtain open and the HUD faded in.
    EXPECT_FALSE(game.Shows("100%"));
  }
};

TEST_F(HudJourney, AVisitorSetsOptionsTakesAPhotoLeavesAndFindsEverythingKept) {
  {
    Game game = Launch("a", {"--scene", "sandbox", "--fast"});
    Arrive(game, "Let's go");
    game.Do(R"(
      tap "Let's go"
      expect "What's on today"
      tap "Not again today"
      expect mina
      tap Options
      tap Walk
      tap ShadowOn
      tap "BGM ON"
      key Escape
      tap Photo
      tap ShotButton
      expect "Save to my pictures"
      tap "Save to my pictures"
      expect "Screenshot saved.")");

    const std::filesystem::directory_iterator album(game.profileFolder / "Pictures" / "Lumbrovanter");
    EXPECT_TRUE(album->path().filename().string().starts_with("Lumbrovanter_mina_"));
    const Image photo = Image::Decode(ReadFile(album->path()).value()).value();
    EXPECT_NE(photo.At(photo.Width() / 2, 0), photo.At(photo.Width() / 2, photo.Height() - 1));

    game.Do(R"(
      tap Leave
      expect "Do you want to leave Busan City?"
      tap No
      tap Leave
      tap Yes
      expect "Where to today?" 30)");
    // Every disconnection is logged as an error, also one that the player asked for.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnDisconnected:Requested")));
  }

  Game game = Launch("a", {"--scene", "sandbox", "--fast", "--language", "ko"});
  Arrive(game, "시작하기");
  game.Do("tap 시작하기");
  EXPECT_FALSE(game.Shows("오늘의 소식"));
  game.Do(R"(
    tap Options
    expect "BGM OFF"
    expect "SFX ON")");
  EXPECT_EQ(Json::Parse(AsText(*ReadFile(game.profileFolder / "settings.json")))["SHADOW_KEY"].AsText(), "On");
}

}  // namespace
}  // namespace vorn
