#include <gtest/gtest.h>

#include "living/pets/pet_rules.h"

namespace vorn {
namespace {

using namespace pet_rules;
using namespace std::chrono_literals;

const Calendar::Moment kNow = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + 12h;

DateTime Before(Calendar::Moment::duration away) { return {kNow - away}; }

TEST(PetDecayTest, CountsEveryWholeHourDaysTooAndNeverGoesBelowZero) {
  struct Case {
    int32_t status;
    Calendar::Moment::duration away;
    int32_t expected;
  };
  const Case cases[] = {
      {80, 1h + 50min, 80},      // Under two hours costs nothing.
      {80, 2h, 68},              // 2 × 2 + 8.
      {80, 10h, 52},             // 2 × 10 + 8.
      {5, 10h, 0},               // Not negative.
      {90, 24h + 1h, 32},        // A day and an hour are 25 hours: 58 points.
      {100, 24h * 365 * 30, 0},  // Decades away neither overflow nor go negative.
      {70, -5h, 70},             // A date ahead of the clock is no absence.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decayed(c.status, WholeHoursSince(Before(c.away), kNow)), c.expected)
        << c.status << " after " << std::chrono::duration_cast<std::chrono::minutes>(c.away).count() << " minutes";
  }
  EXPECT_EQ(WholeHoursSince(DateTime{}, kNow), 0) << "a record without a date does not decay";
}

TEST(PetDecayTest, TreatsAndWalksRaiseByTenUpToAHundred) {
  EXPECT_EQ(Raised(95), 100);
  EXPECT_EQ(Raised(100), 100);
  EXPECT_EQ(Raised(0), 10);
  EXPECT_EQ(Raised(-20), 0);
}

TEST(PetMoodTest, GradesEffectsAndHintsChangeAtTheirBorders) {
  struct Case {
    int32_t status;
    std::string_view grade;
    int effect;
    std::string_view hint;
  };
  const Case cases[] = {
      {19, "20", -1, "펫과 함께 산책 하세요."},    {39, "40", -1, "펫과 함께 산책 하세요."},
      {55, "60", -1, "펫에게 간식을 주세요."},     {59, "60", -1, "펫에게 간식을 주세요."},
      {60, "80", 0, "펫과 함께 시간을 보내세요."}, {80, "80", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoodGrade(c.status), c.grade) << c.status;
    EXPECT_EQ(MoodEffect(c.status), c.effect) << c.status;
    EXPECT_EQ(StatusHint(c.status), c.hint) << c.status;
  }
}

TEST(PetCommandTest, TheFirstGroupInOrderWinsOnShortLines) {
  struct Case {
    std::string_view line;
    Command expected;
  };
  const Case cases[] = {
      {"앉아", Command::Sit},
      {"산책 가자 앉아", Command::Picnic},  // The walk is tried first.
      {"일어서", Command::Stand},           // Before the come word "일어".
      {"일어", Command::Come},
      {"너무 귀여워", Command::Jump},  // Inside a longer word.
      {"멈춰!", Command::Stop},
      {"손!", Command::Play},
      {"쉬어", Command::Rest},
      {"저리가", Command::Out},
      {"초코 앉아", Command::Sit},  // The name and a command: the command.
      {"초코!", Command::Come},     // The name alone.
      {"sit", Command::None},       // English words trigger nothing.
      {"안녕", Command::None},
      {"아주아주아주아주앉아", Command::Sit},     // Ten units.
      {"아주아주아주아주아앉아", Command::None},  // Eleven.
      {"앉아😀😀😀😀", Command::Sit},             // Each emoji is two UTF-16 units: ten.
      {"앉아😀😀😀😀😀", Command::None},          // Twelve, though only seven code points.
  };
  for (const Case& c : cases) EXPECT_EQ(MatchCommand(c.line, "초코"), c.expected) << c.line;
  EXPECT_EQ(MatchCommand("아무 말", ""), Command::None) << "a pet without a name answers no line";
}

TEST(PetCommandTest, ASmileIsAskedAtAnyLength) {
  EXPECT_TRUE(AsksSmile("오늘은 정말 날씨가 좋으니까 사진 찍자 웃어"));
  EXPECT_TRUE(AsksSmile("찰칵"));
  EXPECT_FALSE(AsksSmile("smile"));
}

}  // namespace
}  // namespace vorn
