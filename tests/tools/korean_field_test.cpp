/*
 * Tests a text field that logs its whole text on each typed character, two static text
 * conversions, and the left Alt key that flips a mode shared by the fields. The fixture focuses
 * the field; input goes in through InputFeed and is handled in the next Step.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/widgets/widget_test.h"
#include "tools/korean/korean_input_field.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class KoreanFieldTest : public WidgetTest {
 protected:
  KoreanFieldTest() {
    field.label = field.object.AddChild("Text").Add<Label>();
    field.Focus();
  }
  KoreanInputField& field = Panel("Field", {0, 0, 400, 100}).Add<KoreanInputField>();
};

TEST_F(KoreanFieldTest, EachAppendedCharacterLogsTheWholeText) {
  std::vector<std::string> outputs;
  // Keeps only the field's own output lines, so that the counts below are not disturbed by other
  // log lines.
  Log::SetListener([&](LogLevel, std::string_view line) {
    if (line.starts_with("output -> ")) outputs.emplace_back(line);
  });
  for (const char* typed : {"a", "b"}) {
    InputFeed::Text(typed);
    Step();
  }
  EXPECT_THAT(outputs, ElementsAre("output -> a", "output -> ab"));
  InputFeed::Composition("하");
  Step();
  EXPECT_EQ(outputs.size(), 2) << "the syllable being composed is not appended";
  InputFeed::Text("한");
  Step();
  InputFeed::Text("글");
  Step();
  EXPECT_THAT(outputs, ElementsAre("output -> a", "output -> ab", "output -> ab한", "output -> ab한글"));
  // The text is four characters long but eight bytes in UTF-8, so the limit counts characters and
  // the field is now full.
  field.maxLength = 4;
  InputFeed::Text("!");
  Step();
  EXPECT_EQ(outputs.back(), "output -> ab한글") << "refused, and logged all the same";
  field.maxLength = 0;
  field.integerOnly = true;
  InputFeed::Text("x");
  Step();
  EXPECT_EQ(outputs.size(), 6) << "a letter in a field of digits is refused and logged too";
  EXPECT_EQ(outputs.back(), "output -> ab한글");
}

TEST(KoreanConversions, KeepWhatEucKrHoldsAndQuestionTheRest) {
  struct Case {
    const char* text;
    const char* wanted;
  };
  // EUC-KR has no 똠 and no emoji. Each becomes one question mark, not one for each of its bytes.
  const Case cases[] = {{"", ""}, {"Seoul 서울 123", "Seoul 서울 123"}, {"가똠나", "가?나"}, {"똠😀", "??"}};
  for (const Case& c : cases) {
    EXPECT_EQ(KoreanInputField::UTF8_TO_EUCKR(c.text), c.wanted) << c.text;
    EXPECT_EQ(KoreanInputField::EUCKR_TO_UTF8(c.text), c.wanted) << c.text;
  }
}

TEST_F(KoreanFieldTest, LettingGoOfLeftAltFlipsTheSharedModeOncePerField) {
  field.Unfocus();
  // The mode is static and outlives a field, so the test sets its starting value.
  KoreanInputField::koreanMode = false;
  const auto tapAlt = [] {
    InputFeed::KeyPress(Key::LeftAlt, true);
    Step();
    InputFeed::KeyPress(Key::LeftAlt, false);
    Step();
  };
  tapAlt();
  EXPECT_TRUE(KoreanInputField::koreanMode);
  Panel("Second", {0, 200, 400, 100}).Add<KoreanInputField>();
  // One tap now goes from true to false in one field and back to true in the other.
  tapAlt();
  EXPECT_TRUE(KoreanInputField::koreanMode) << "two fields flip it twice";
}

}  // namespace
}  // namespace vorn
