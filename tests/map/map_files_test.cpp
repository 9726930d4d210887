/*
 * Checks the binary form of block and prop records, and the tests that zones and sections must
 * pass before they are built. Known records are serialised, then read field by field or damaged on
 * purpose, so a change in the layout or in the recovery from bad bytes shows up here.
 */
#include "map/map_files.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// Quat takes w first, so a rotation stored as x, y, z, w reads 4, 5, 6, 7 and the floats simply
// count upwards.
const VornBlockData kBlock{{1, 2, 3}, Quat(7, 4, 5, 6), 31};
const VornStaticData kBench{{1, 2, 3}, Quat(7, 4, 5, 6), {8, 9, 10}, "bench"};
const VornStaticData kTree{{}, {}, Vec3(1), "나무"};

TEST(MapFiles, FieldsLieInTheirStoredOrder) {
  const Bytes block = VornBlocksFile::SerializeData({&kBlock, 1});
  const Bytes prop = VornStaticFile::SerializeData({&kBench, 1});
  ByteReader blockReader(block), propReader(prop);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(blockReader.Read<float>(), i);
  EXPECT_EQ(blockReader.Read<uint8_t>(), 31);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(propReader.Read<float>(), i);
  EXPECT_EQ(propReader.ReadText(propReader.Read<int32_t>()), "bench");
  EXPECT_TRUE(blockReader.AtEnd() && propReader.AtEnd());
}

TEST(MapFiles, BytesAfterTheLastWholeBlockAreIgnored) {
  const std::vector blocks{kBlock, VornBlockData()};
  Bytes file = VornBlocksFile::SerializeData(blocks);
  // A block takes 7 * 4 + 1 = 29 bytes, so two fill 58 and two stray bytes remain.
  file.resize(60);
  EXPECT_EQ(VornBlocksFile::DerializeData(file), blocks);
  EXPECT_TRUE(VornBlocksFile::DerializeData({}).empty());
}

TEST(MapFiles, ADamagedPropFileKeepsItsSoundRecords) {
  const std::vector props{kBench, kTree};
  Bytes file = VornStaticFile::SerializeData(props);
  // Ten floats and a length take 44 bytes; "bench" adds 5, and the two Korean letters add 6 in
  // UTF-8.
  ASSERT_EQ(file.size(), 49 + 50);
  EXPECT_EQ(VornStaticFile::DerializeData(file), props);
  for (size_t size = 49; size < file.size(); ++size) {
    EXPECT_EQ(VornStaticFile::DerializeData(ByteSpan(file).first(size)), std::vector{kBench}) << size;
  }
  // The length sits at bytes 40 to 43 of the second record, low byte first, so this sets its sign
  // bit.
  file[49 + 43] = 0x80;
  EXPECT_EQ(VornStaticFile::DerializeData(file), std::vector{kBench}) << "a negative length";
  // A record with a bad number is skipped alone, since its length still tells where the next one
  // starts.
  const std::vector lost{VornStaticData{.position = Vec3(NAN)}, kTree};
  EXPECT_EQ(VornStaticFile::DerializeData(VornStaticFile::SerializeData(lost)), std::vector{kTree});
}

TEST(MapRecords, ImpossibleZonesAndSectionsAreRefused) {
  for (const auto [length, section] : {std::pair{4, 0}, {4, -2}, {-4, 2}, {1, 2}, {1 << 30, 1}, {4096, 1}}) {
    EXPECT_FALSE(VornZone::From({"", "", "", length, length, section, section})) << length << " " << section;
  }
  VornZone zone = VornZone::From({"", "", "", 4, 2, 2, 1}).value();
  EXPECT_EQ(zone.FindSection({1, 1}), &zone.sectionArr[3]);
  // Column 2 would give 2 + 0 * 2 = 2, a valid place in the array, so the column itself has to be
  // checked.
  EXPECT_FALSE(zone.FindSection({2, 0}) || zone.FindSection({0, -1}));

  VornSection section{.vornBlocksDataArr = {kBlock, kBlock}, .vornBlockInfoArr = {{}}};
  EXPECT_FALSE(section.CanBeBuilt(zone.data));
  section.vornBlockInfoArr.resize(2);
  EXPECT_TRUE(section.CanBeBuilt(zone.data));
  // Kind 31 is the last that passes.
  section.vornBlocksDataArr[1].resourceKind = 32;
  EXPECT_FALSE(section.CanBeBuilt(zone.data));
}

}  // namespace
}  // namespace vorn
