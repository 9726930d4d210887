/*
 * Checks that settings outlive a reopening, that only one of the two write calls makes a missing
 * folder, and that byte streams, UTF-8 and code pages cope with input that is cut short or cannot
 * be held. The settings and file cases work under the scene fixture's dataFolder, while the byte
 * and text cases need no scene.
 */
#include "platform/storage/code_pages.h"
#include "platform/storage/local_settings.h"
#include "platform/storage/utf8.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using StorageTest = SceneTest;

TEST_F(StorageTest, SettingsOutliveARestartAndADamagedFileIsSetAside) {
  const Path file = dataFolder / "profile/settings.json";
  LocalSettings::Open(file);
  LocalSettings::SetInt("Number", -4);
  LocalSettings::SetText("Text", "서울\n");
  LocalSettings::SetInt("Gone", 1);
  LocalSettings::Delete("Gone");
  // Nothing saves explicitly before this, so the values must have reached the file by the time the
  // second Open reads it.
  LocalSettings::Open(file);
  EXPECT_EQ(LocalSettings::GetInt("Number"), -4);
  EXPECT_EQ(LocalSettings::GetText("Text"), "서울\n");
  // The key holds text, so asking for a number gives the fallback.
  EXPECT_EQ(LocalSettings::GetInt("Text", 9), 9);
  EXPECT_FALSE(LocalSettings::HasKey("Gone"));

  // JSON cut off inside a key: the next Open must start empty, and keep the damaged bytes beside
  // the file.
  ASSERT_TRUE(WriteFile(file, AsBytes("{\"Numb")));
  LocalSettings::Open(file);
  EXPECT_FALSE(LocalSettings::HasKey("Number"));
  EXPECT_TRUE(Logged("damaged"));
  EXPECT_EQ(ReadFile(Path(file).concat(".damaged")), ToBytes("{\"Numb"));
}

TEST_F(StorageTest, OnlyWriteFileMakesTheFolder) {
  const Path file = dataFolder / "made/later/a.bin";
  EXPECT_FALSE(WriteFileInFolder(file, AsBytes("ab")));
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
  ASSERT_TRUE(WriteFile(file, AsBytes("ab")));
  ASSERT_TRUE(WriteFileInFolder(file, AsBytes("xyz")));
  EXPECT_EQ(ReadFile(file), ToBytes("xyz"));
  // A single entry shows that overwriting left no second file in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Bytes, AReaderFailsForGoodAtTheEnd) {
  ByteWriter writer(std::endian::big);
  writer.Write<int32_t>(258);
  writer.Write<uint8_t>(7);
  const Bytes bytes = writer.Take();
  // 258 is 0x0102, hence 0, 0, 1, 2 with the high byte first.
  EXPECT_EQ(bytes, (Bytes{0, 0, 1, 2, 7}));
  ByteReader reader(bytes, std::endian::big);
  EXPECT_EQ(reader.Read<int32_t>(), 258);
  // One byte is left, so a two-byte read fails and gives 0. The failure sticks: the next read
  // would fit, yet it gives 0 and not 7.
  EXPECT_EQ(reader.Read<int16_t>(), 0);
  EXPECT_EQ(reader.Read<uint8_t>(), 0);
  EXPECT_FALSE(reader.Ok());
  EXPECT_FALSE(ByteReader(bytes).Expect(-1));
  // INT64_MAX times 12 does not fit in 64 bits, so a check that simply multiplied could wrap and
  // pass.
  EXPECT_FALSE(ByteReader(bytes).Expect(INT64_MAX, 12));
}

TEST(Utf8, CountsSyllablesAndRepairsBrokenText) {
  EXPECT_EQ(Utf8::Length("a한😀"), 3u);
  EXPECT_EQ(Utf8::Prefix("한글날", 2), "한글");
  // ED 95 begins a three-byte sequence that z interrupts; both bytes become one U+FFFD and z
  // stays.
  EXPECT_EQ(Utf8::Repair("a\xED\x95z😀"), "a\uFFFDz😀");
}

TEST(CodePages, EucKrKeepsWhatItHoldsAndMarksTheRest) {
  struct Case {
    std::string_view text, throughEucKr;
  };
  // "똠" is a syllable of the wider Windows page, not of KS X 1001.
  for (const auto& [text, through] : std::initializer_list<Case>{{"", ""},
                                                                 {"abc 123", "abc 123"},
                                                                 {"안녕하세요 서울", "안녕하세요 서울"},
                                                                 {"똠방각하", "?방각하"},
                                                                 {"😀!", "?!"}}) {
    const std::optional<std::string> bytes = CodePages::FromUtf8(text, kEucKr);
    ASSERT_TRUE(bytes) << text;
    EXPECT_EQ(CodePages::ToUtf8(*bytes, kEucKr), through) << text;
  }
  // Compares the bytes themselves, since a round trip would pass with any reversible encoding.
  EXPECT_EQ(CodePages::FromUtf8("가", kEucKr), "\xB0\xA1");
  EXPECT_EQ(CodePages::FromUtf8("x", "no-such-page"), std::nullopt);
}

}  // namespace
}  // namespace vorn
