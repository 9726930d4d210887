/*
 * Pins the stored form of optimized voxel models and of the link, picture and prop sections they
 * carry. A sample built from one voxel is written, measured, read back and damaged, once for each
 * version or fault. The sections are also compared byte by byte on their own, and the standard
 * palette is checked because models without stored colours depend on the code's own.
 */
#include "voxel/optimized_data.h"

#include <gtest/gtest.h>

#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

OptimizedVoxelData Sample(uint8_t version) {
  VoxelBuilder builder;
  builder.Build(Bytes{200, 0}, 1, 2, 1);
  OptimizedVoxelData data = builder.ToData(StandardPalette());
  data.version = version;
  // Links and pictures are filled from version 12 and props from version 14, since an older file
  // has no place for them and the comparison after reading would fail. The 6 is the length of the
  // text in bytes, three for each of its two letters.
  if (version >= 12) data.links = {{{2, 3}, {1, 2, 3}, 4, 6, "가나"}};
  if (version >= 12) data.pictures = {{2, 4, {8, 9}}};
  if (version >= 14) data.props = {{7, {0, 1.5f, -2}, 0x10, 2}};
  return data;
}

TEST(OptimizedVoxelData, ReadsEveryVersionAndNoFileCutShort) {
  const struct {
    uint8_t version;
    size_t countAt, indexBytes;
  } layouts[] = {{10, 772, 2}, {11, 1537, 2}, {12, 7, 2}, {13, 1537, 4}, {14, 1537, 4}, {255, 1537, 4}};
  for (const auto [version, countAt, indexBytes] : layouts) {
    SCOPED_TRACE(int{version});
    const OptimizedVoxelData written = Sample(version);
    const Bytes file = written.Serialize();
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 7), (Bytes{version, 1, 0, 2, 0, 1, 0}));
    EXPECT_EQ(file[countAt], 24);
    // One voxel has 24 vertices of 7 bytes and 36 indices, each list led by a 4-byte count.
    // Version 13 gives 1537 + 4 + 168 + 4 + 144 = 1857.
    EXPECT_EQ(written.SerializeMesh().size(), countAt + 4 + 24 * 7 + 4 + 36 * indexBytes);

    const auto read = OptimizedVoxelData::Parse(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->vertices, read->indices, read->links, read->pictures, read->props),
              std::tie(written.vertices, written.indices, written.links, written.pictures, written.props));
    EXPECT_EQ(read->palette[255], version == 12 ? Color32(kClear) : written.palette[255]);
    EXPECT_EQ(read->palette[256 + 81], version == 10 || version == 12 ? Color32(kClear) : written.palette[81]);
    for (size_t length = 0; length < file.size(); ++length) {
      ASSERT_FALSE(OptimizedVoxelData::Parse(ByteSpan(file).first(length))) << length;
    }
  }
}

TEST(OptimizedVoxelData, RefusesWhatCannotBeShown) {
  const std::function<void(OptimizedVoxelData&)> faults[] = {
      [](auto& data) { data.version = 9; },
      [](auto& data) { data.indices[5] = 24; },
      [](auto& data) { data.indices[5] = -1; },
      [](auto& data) { data.indices.pop_back(); },
      [](auto& data) { data.pictures.clear(); },
      [](auto& data) { data.links[0].position.y = NAN; },
      [](auto& data) { data.props[0].scale = INFINITY; },
  };
  for (const auto& spoil : faults) {
    // The fault is put in before writing, so lengths and counts are well formed and only the value
    // itself can be refused. Index 24 is one past the last vertex, and dropping an index leaves
    // 35, which isn't a multiple of three.
    OptimizedVoxelData data = Sample(14);
    spoil(data);
    EXPECT_FALSE(OptimizedVoxelData::Parse(data.Serialize())) << &spoil - faults;
  }
}

TEST(VoxelSections, KeepTheirStoredLayout) {
  // The stored order differs from the struct's: position, the byte 4, scale, then the length and
  // the text. Floats and the length are little-endian, so 0, 0, 0x80, 0x3F is 1.
  EXPECT_EQ(VornLinkFileConverter::SerializeData({1, {{{1, 1}, {1, 2, 0.5f}, 4, 3, "abc"}}}),
            (Bytes{3, 1, 0,    0,    0x80, 0x3F, 0,    0,    0, 0x40, 0, 0, 0,   0x3F, 4,
                   0, 0, 0x80, 0x3F, 0,    0,    0x80, 0x3F, 3, 0,    0, 0, 'a', 'b',  'c'}));
  EXPECT_EQ(VornLinkImageFileConverter::SerializeData({1, {{1, 3, {9}}}}), (Bytes{1, 1, 1, 0, 0, 0, 3, 0, 0, 0, 9}));
  EXPECT_EQ(VornPropFileConverter::SerializeData({1, Sample(14).props}),
            (Bytes{1, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0xC0, 0x10, 0, 0, 0, 0x40}));
}

TEST(VoxelSections, ReadOlderPanels) {
  for (const uint8_t version : {1, 2}) {
    // The leading 0xEE checks that reading starts at the given offset and that the result is a
    // position in the whole buffer.
    Bytes section = {0xEE, version, 1};
    section.resize(section.size() + 13);
    // Version 2 has a single scale for both axes, and version 1 has none, which reads as 1.
    if (version == 2) section.insert(section.end(), {0, 0, 0, 0x3F});
    section.insert(section.end(), {1, 0, 0, 0, 'x'});

    VornLinkFile file;
    ASSERT_EQ(VornLinkFileConverter::DerializeData(section, 1, file), section.size());
    EXPECT_EQ(file.linkDatas.at(0).scale, Vec2(version == 2 ? 0.5f : 1));
    EXPECT_EQ(file.linkDatas.at(0).linkURL, "x");
  }
}

TEST(VoxelPalette, GlowsFrom81To160Only) {
  const VoxelPalette& palette = StandardPalette();
  for (int colour = 1; colour < 256; ++colour) {
    const bool glows = colour > 80 && colour <= 160;
    EXPECT_EQ(palette[256 + colour] != Color32(), glows) << colour;
    // Colours 81 to 160 look like 1 to 80, so a search by colour answers with the plain one: 81
    // gives 1 and 160 gives 80.
    EXPECT_EQ(NearestVoxelColor(palette[colour]), glows ? colour - 80 : colour);
  }
  EXPECT_EQ(palette[VoxelColor(Ramp::Grass)], Color32(Color::Hex(0x8FD16A)));
  EXPECT_EQ(VoxelColor(Ramp::Copper, 4), 255);
}

}  // namespace
}  // namespace vorn
