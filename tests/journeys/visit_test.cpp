#include <gmock/gmock.h>

#include "game.h"

namespace vorn {
namespace {

/// A newcomer's first visit with a friend, as the README shows it: its pictures are this journey's screenshots.
class VisitJourney : public Journey {
 protected:
  /// Whether `game` lists the avatar `name`, in `state` unless that is empty.
  static bool Lists(Game& game, std::string_view name, std::string_view state) {
    return std::ranges::any_of(game.Do("call Player List"), [&](const std::string& line) {
      return line.starts_with(fmt::format("{} ", name)) &&
             (state.empty() || line.find(fmt::format(" {} ", state)) != line.npos);
    });
  }
  static void Settle(Game& game, std::string_view guide, std::string_view news) {
    game.Do(fmt::format("expect \"{0}\" 60\ntap \"{0}\"\nexpect \"{1}\" 20\ntap \"{1}\"", guide, news));
  }
  /// The mean brightness of a picture, 0 to 765.
  static double Brightness(const Image& image) {
    double sum = 0;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).r + image.At(x, y).g + image.At(x, y).b;
    }
    return sum / (image.Width() * image.Height());
  }
  /// Waits until `game` lists `name` in `state`; false after about ten seconds.
  static bool ListsSoon(Game& game, std::string_view name, std::string_view state) {
    for (int tries = 0; tries < 40; ++tries) {
      if (Lists(game, name, state)) return true;
      game.Do("wait 0.25");
    }
    return false;
  }
};

TEST_F(VisitJourney, MinaMeetsAnnInSeoulChatsDancesReadsTheNewsByNightTakesAPhotoAndGoesOnToBusan) {
  Game mina = Launch("mina");
  mina.Do("expect \"Log in\" 30\nwait 1");
  const Image title = mina.Shot("title");
  EXPECT_LT(title.Width(), title.Height()) << "the title stands upright";

  Game ann = Launch("ann", {"--language", "ko"});
  mina.Do(EnterSteps("mina"));
  Settle(mina, "Let's go", "Not again today");
  ann.Do(EnterSteps("ann"));
  Settle(ann, "시작하기", "오늘은 그만 보기");
  ASSERT_TRUE(ListsSoon(mina, "ann", "")) << "ann never came";

  // Ann stands a few steps ahead of Mina, where Mina's camera sees her, and they greet each other.
  const Vec3 at = mina.Where();
  ann.Do(fmt::format("call Player Place {} {} {}\nwait 1", at.x - 0.5f, at.y, at.z - 1.6f));
  ann.Do("tap ChatInput\ntype 안녕 미나!\nkey Enter");
  mina.Do("expect \"[ann] : 안녕 미나!\" 10\ntap ChatInput\ntype Hi Ann, shall we dance?\nkey Enter");
  ann.Do("expect \"[mina] : Hi Ann, shall we dance?\" 10");
  mina.Do("tap Gestures\ntap Soul");
  ann.Do("tap Gestures\ntap 하우스");
  EXPECT_TRUE(ListsSoon(ann, "mina", "danceSoul")) << "ann did not see mina dance";
  mina.Do("wait 1.5");
  const Image day = mina.Shot("seoul");

  // Night falls on the square; the newspaper stand down the path has the day's paper.
  mina.Do("tap DayNight\nwait 2");
  EXPECT_LT(Brightness(mina.Shot("night")), Brightness(day) * 0.8) << "night did not fall";
  // Ann, whose sky is her own, steps back to watch Mina from behind.
  ann.Do(fmt::format("call Player Place {} {} {}\nwait 1.5", at.x + 2.5f, at.y, at.z - 0.8f));
  ann.Shot("hud-ko");
  mina.Do("call Player Place 24.5 0 117.5\nwait 1");
  // A tap on the stand itself, where it stands on screen once the camera has come to rest behind her.
  for (int tries = 0; tries < 5 && !mina.Shows("The Lumbrovanter Daily"); ++tries) {
    mina.Do("drag 0.578 0.65 0.578 0.65 0\nwait 0.5");
  }
  mina.Do("expect \"Building of the day\" 10\nwait 1");
  mina.Shot("newspaper");
  mina.Do("key Escape\ngone \"Building of the day\" 5");

  // A photo for her album, and on to the seaside.
  mina.Do(R"(
    tap Photo
    tap ShotButton
    tap "Save to my pictures"
    expect "Screenshot saved."
    tap Leave
    tap Yes
    expect "Where to today?" 30
    enter zone-busan
    expect "Let's go" 60
    tap "Let's go"
    wait 1)");
  EXPECT_FALSE(mina.Shows("What's on today")) << "the news was put away for today";
  mina.Shot("busan");
  EXPECT_FALSE(std::filesystem::is_empty(mina.profileFolder / "Pictures" / "Lumbrovanter"));

  EXPECT_THAT(mina.TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnDisconnected:Requested")));
  EXPECT_THAT(ann.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
