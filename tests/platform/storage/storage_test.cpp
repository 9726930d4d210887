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
  LocalSettings::Open(file);
  EXPECT_EQ(LocalSettings::GetInt("Number"), -4);
  EXPECT_EQ(LocalSettings::GetText("Text"), "서울\n");
  EXPECT_EQ(LocalSettings::GetInt("Text", 9), 9);
  EXPECT_FALSE(LocalSettings::HasKey("Gone"));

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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Bytes, AReaderFailsForGoodAtTheEnd) {
  ByteWriter writer(std::endian::big);
  writer.Write<int32_t>(258);
  writer.Write<uint8_t>(7);
  const Bytes bytes = writer.Take();
  EXPECT_EQ(bytes, (Bytes{0, 0, 1, 2, 7}));
  ByteReader reader(bytes, std::endian::big);
  EXPECT_EQ(reader.Read<int32_t>(), 258);
  EXPECT_EQ(reader.Read<int16_t>(), 0);
  EXPECT_EQ(reader.Read<uint8_t>(), 0);
  EXPECT_FALSE(reader.Ok());
  EXPECT_FALSE(ByteReader(bytes).Expect(-1));
  EXPECT_FALSE(ByteReader(bytes).Expect(INT64_MAX, 12));
}

TEST(Utf8, CountsSyllablesAndRepairsBrokenText) {
  EXPECT_EQ(Utf8::Length("a한😀"), 3u);
  EXPECT_EQ(Utf8::Prefix("한글날", 2), "한글");
  EXPECT_EQ(Utf8::Repair("a\xED\x95z😀"), "a\uFFFDz😀");
}

}  // namespace
}  // namespace vorn
