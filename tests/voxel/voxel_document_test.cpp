/*
 * Pins the run-length code and the document format built on it. Blocks are encoded and compared
 * with exact bytes, then whole documents are written, read and written again, which must give the
 * same bytes. Older versions and damaged documents are made by editing the bytes of a good one, so
 * their offsets follow the layout: version, three 4-byte sizes, layer count, then for each layer
 * its name and code with their lengths, and last three sections.
 */
#include "voxel/voxel_document.h"

#include <gtest/gtest.h>

#include "platform/math/random.h"
#include "voxel/run_length.h"

namespace vorn {
namespace {

Bytes Repeat(size_t count, uint8_t value) { return Bytes(count, value); }

// Neighbours always differ, 1, 2, 1, 2, so the encoder finds no run and must store everything as
// literals.
Bytes Counting(size_t count) {
  Bytes bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i % 2 + 1);
  return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct CodeCase {
  const char* what;
  Bytes input;
  Bytes code;
};

TEST(RunLengthTest, CodesAsTheFormatSays) {
  // A first byte up to 253 counts the literals after it. 0xFE leads a run with a one-byte length,
  // 0xFF one with a two-byte little-endian length: 300 is 0x012C, stored as 0x2C, 0x01. That ends
  // at 65,535, so the last of 65,536 zeros becomes a literal. A 254th literal needs a second
  // record because 254 is itself the mark 0xFE.
  const CodeCase cases[] = {
      {"nothing", {}, {}},
      {"literal then run", {1, 2, 3, 7, 7, 7, 7, 7, 7, 0}, {3, 1, 2, 3, 0xFE, 6, 7, 1, 0}},
      {"four stay literal", {5, 5, 5, 5}, {4, 5, 5, 5, 5}},
      {"five make a run", {5, 5, 5, 5, 5}, {0xFE, 5, 5}},
      {"300 zeros", Repeat(300, 0), {0xFF, 0x2C, 0x01, 0}},
      {"65,536 zeros", Repeat(65536, 0), {0xFF, 0xFF, 0xFF, 0, 1, 0}},
      {"255 use the short run", Repeat(255, 9), {0xFE, 0xFF, 9}},
      {"256 use the long run", Repeat(256, 9), {0xFF, 0x00, 0x01, 9}},
      {"253 without runs", Counting(253), Join({{253}, Counting(253)})},
      {"254 without runs", Counting(254), Join({{253}, Counting(253), {1, 2}})},
  };
  for (const auto& [what, input, code] : cases) {
    EXPECT_EQ(EncodeRLE(input), code) << what;
    EXPECT_EQ(DecodeRLE(code, input.size(), 0, code.size()), input) << what;
    EXPECT_EQ(DecodedLength(code), input.size()) << what;
  }
}

TEST(RunLengthTest, RandomBlocksComeBackAndCutCodesNeverReadPastTheEnd) {
  RandomSource random(11);
  for (int round = 0; round < 200; ++round) {
    Bytes block(random.Range(0, 3000));
    // Long runs of a few colours among noise, as layers have them.
    for (size_t i = 0; i < block.size();) {
      const size_t run = random.Chance(0.5f) ? random.Range(1, 400) : 1;
      const auto value = static_cast<uint8_t>(random.Chance(0.3f) ? random.Range(0, 256) : random.Range(0, 3));
      for (size_t j = 0; j < run && i < block.size(); ++j) block[i++] = value;
    }
    const Bytes code = EncodeRLE(block);
    ASSERT_EQ(DecodeRLE(code, block.size(), 0, code.size()), block);
    // An empty block has an empty code, with no last byte to cut off.
    if (code.empty()) continue;
    // Every record ends in a value byte, so this cut always damages the last one. The decoder is
    // also told of 100 bytes more than there are and must stop at the real end.
    const Bytes cut(code.begin(), code.end() - 1);
    EXPECT_LE(DecodeRLE(cut, 0, 0, cut.size() + 100).size(), block.size());
    // A zero-length run still passes over its value byte.
    EXPECT_TRUE(DecodedLength(cut) != block.size());
  }
  const Bytes zeroRun = {0xFE, 0, 7, 1, 4};
  EXPECT_EQ(DecodeRLE(zeroRun, 1, 0, zeroRun.size()), Bytes{4});
  // Only records that start within the given length count, from the given offset.
  const Bytes framed = {9, 9, 2, 1, 2, 0xFE, 6, 3};
  // Three bytes from offset 2 cover just the literal record. With four, the run's first byte at
  // offset 5 is within reach, and the run is read whole although its other two bytes lie beyond.
  // The size of 0 passed here doesn't limit the result.
  EXPECT_EQ(DecodeRLE(framed, 0, 2, 3), (Bytes{1, 2}));
  EXPECT_EQ(DecodeRLE(framed, 0, 2, 4), (Bytes{1, 2, 3, 3, 3, 3, 3, 3}));
}

VoxelDocument SmallDocument() {
  VoxelDocument document;
  document.size = {3, 4, 2};
  Bytes block(24, 0);
  // Voxels are stored with x running fastest, then z, then y: x + 3 * (z + 2 * y), which gives 21
  // here. The tests of older versions look for the 7 at that index.
  block[0 + 3 * (1 + 2 * 3)] = 7;  // (0, 3, 1)
  document.layers.push_back(VoxelDocument::MakeLayer("바닥", block));
  document.layers.push_back(VoxelDocument::MakeLayer("Layer#2", Bytes(24, 2)));
  return document;
}

TEST(VoxelDocumentTest, RandomDocumentsComeBackByteForByte) {
  RandomSource random(5);
  for (int round = 0; round < 40; ++round) {
    VoxelDocument document;
    document.size = {random.Range(1, 40), random.Range(1, 40), random.Range(1, 40)};
    const size_t volume = static_cast<size_t>(document.size.x) * document.size.y * document.size.z;
    const int layers = random.Range(1, 6);
    for (int i = 0; i < layers; ++i) {
      Bytes block(volume);
      for (auto& voxel : block) voxel = random.Chance(0.2f) ? static_cast<uint8_t>(random.Range(1, 256)) : 0;
      document.layers.push_back(VoxelDocument::MakeLayer("Layer#" + std::to_string(i + 1), block));
    }
    const int panels = random.Range(0, 3);
    for (int i = 0; i < panels; ++i) {
      document.links.linkDatas.push_back({.scale = {2, 3}, .position = {1, 2, 3}, .linkURL = "https://example.org"});
      document.originalImages.linkImages.push_back({.textureFormat = 4, .imageData = Bytes(10, 1)});
      document.optimizedImages.linkImages.push_back({.textureFormat = 3, .imageData = Bytes(5, 2)});
    }
    // The counts are set by hand and have to agree, since a document whose sections differ in
    // count is refused.
    document.links.dataCount = document.originalImages.imageCount = document.optimizedImages.imageCount = panels;

    const Bytes written = document.Serialize();
    const auto read = VoxelDocument::Parse(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Serialize(), written);
    // Equal bytes alone wouldn't show that the voxels are right, so a layer is decoded on both
    // sides as well.
    EXPECT_EQ(read->layers.back().Block(read->size), document.layers.back().Block(document.size));
    EXPECT_EQ(read->links.linkDatas.size(), static_cast<size_t>(panels));
  }
}

TEST(VoxelDocumentTest, ReadsTheOlderVersions) {
  const VoxelDocument document = SmallDocument();
  const Bytes current = document.Serialize();
  const size_t layersEnd = current.size() - 6;  // three empty sections of two bytes
  Bytes version2(current.begin(), current.begin() + layersEnd);
  version2[0] = 2;
  // Each layer's code is followed by its interior byte.
  const size_t firstEnd = 14 + 1 + document.layers[0].name.size() + 4 + document.layers[0].code.size();
  version2.insert(version2.begin() + firstEnd, 1);
  // The second layer is the last thing in a version 2 file, so its interior byte goes at the very
  // end. The first layer's byte went in before it with the value 1, to tell the two apart.
  version2.push_back(0);
  const auto second = VoxelDocument::Parse(version2);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->layers[0].interior);
  EXPECT_FALSE(second->layers[1].interior);
  EXPECT_EQ(second->layers[0].name, "바닥");
  // Saved again it is version 4, without the flag.
  EXPECT_EQ(second->Serialize(), current);

  Bytes version3(current.begin(), current.begin() + layersEnd);
  version3[0] = 3;
  // Version 3 has 1530 more bytes between the sizes and the layer count. Their content is
  // arbitrary here, as reading must step over them and still find the layers.
  version3.insert(version3.begin() + 13, 1530, 0xAB);
  const auto third = VoxelDocument::Parse(version3);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->layers.size(), 2u);
  EXPECT_EQ(third->layers[0].Block(third->size)[21], 7);

  Bytes version1(current.begin(), current.begin() + layersEnd);
  // Apart from the number, version 1 only lacks the three sections; written again, it gains them
  // empty.
  version1[0] = 1;
  EXPECT_EQ(VoxelDocument::Parse(version1)->Serialize(), current);
}

TEST(VoxelDocumentTest, RefusesDamagedDocumentsWhole) {
  const Bytes good = SmallDocument().Serialize();
  const auto changed = [&](size_t at, uint8_t value) {
    Bytes bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const auto cut = [&](size_t length) { return Bytes(good.begin(), good.begin() + length); };
  // Position of the second layer's code length: past the first layer, then one byte of name length
  // and the 7 bytes of "Layer#2". The code starts 4 bytes later with 0xFE, so changing the byte
  // after that shortens its run from 24 voxels to 23.
  const size_t secondCode = 14 + 1 + 6 + 4 + SmallDocument().layers[0].code.size() + 1 + 7;
  // Multi-byte numbers are little-endian: 1 in bytes 5 and 6 makes 257, 0x80 in byte 12 sets the
  // sign of the depth, and 0x40 in the top byte of a code length makes it over a billion.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"version 0", changed(0, 0)},
      {"version 5", changed(0, 5)},
      {"no width", changed(1, 0)},
      {"a side of 257",
       [&] {
         Bytes bytes = changed(5, 1);
         bytes[6] = 1;
         return bytes;
       }()},
      {"negative depth", changed(12, 0x80)},
      {"no layers", changed(13, 0)},
      {"more layers than stored", changed(13, 3)},
      {"a name that is not UTF-8", changed(15, 0xFF)},
      {"a code length past the end", changed(14 + 1 + 6 + 3, 0x40)},
      {"a code one voxel short", changed(secondCode + 4 + 1, 23)},
      {"sections of two counts",
       [] {
         // One link and one original picture, but no optimized one.
         VoxelDocument document = SmallDocument();
         document.links = {1, {{.linkURL = "a"}}};
         document.originalImages = {1, {{.imageData = {1}}}};
         return document.Serialize();
       }()},
      {"cut inside the sections", cut(good.size() - 1)},
      {"cut inside a layer", cut(30)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(VoxelDocument::Parse(bytes)) << what;
  // The unchanged bytes are accepted, so each refusal above comes from its own damage.
  EXPECT_TRUE(VoxelDocument::Parse(good));
}

TEST(VoxelDocumentTest, KeepsWithinTheLimitsOfTheFormat) {
  // A name of 300 letters keeps 255 bytes, cut before a character that would not fit whole.
  const std::string ascii(300, 'x');
  std::string korean;
  for (int i = 0; i < 100; ++i) korean += "가";
  // Each letter takes 3 bytes, so 85 of them fill 255 exactly. After an "a" only 84 fit, 1 + 84 *
  // 3 = 253, as one more would reach 256.
  EXPECT_EQ(CutUtf8(korean, 255).size(), 255u);
  EXPECT_EQ(CutUtf8("a" + korean, 255).size(), 253u);
  EXPECT_EQ(CutUtf8(ascii, 255).size(), 255u);

  VoxelDocument document = SmallDocument();
  document.layers[0].name = "a" + korean;
  const auto read = VoxelDocument::Parse(document.Serialize());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->layers[0].name.size(), 253u);

  // The layer count is a single byte: 256 layers can't be written and must throw, while 255 still
  // come back in full.
  document.layers.resize(256, document.layers[1]);
  EXPECT_THROW(document.Serialize(), std::length_error);
  document.layers.resize(255);
  EXPECT_EQ(VoxelDocument::Parse(document.Serialize())->layers.size(), 255u);
}

}  // namespace
}  // namespace vorn
