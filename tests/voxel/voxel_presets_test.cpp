/*
 * Checks that presets survive the way to JSON and back, and that Parse refuses text whose lists
 * differ in length or hold unreadable entries.
 */
#include "voxel/voxel_presets.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using VoxelEditorData::PresetData;

TEST(PresetDataTest, ReadsTheThreeListsInStepAndRefusesAnythingElse) {
  struct Case {
    const char* what;
    const char* text;
    // The number of parts expected, or nothing when Parse must refuse the text. 0 means accepted
    // but empty, as for an object without the lists.
    std::optional<size_t> parts;
  };
  const Case cases[] = {
      {"an empty object", "{}", 0},
      {"three empty lists", R"({"name":[],"preset":[],"thumbnail":[]})", 0},
      {"one part", R"({"name":["Door"],"preset":["/mQB"],"thumbnail":[""]})", 1},
      {"lists of two lengths", R"({"name":["a","b"],"preset":["AA=="],"thumbnail":["AA=="]})", std::nullopt},
      {"a code that is no Base64", R"({"name":["a"],"preset":["%%"],"thumbnail":[""]})", std::nullopt},
      {"a name that is no text", R"({"name":[7],"preset":["AA=="],"thumbnail":[""]})", std::nullopt},
      {"a list that is an object", R"({"name":{},"preset":[],"thumbnail":[]})", std::nullopt},
      {"an array", "[]", std::nullopt},
      {"no JSON", "{\"name\":", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PresetData> read = PresetData::Parse(c.text);
    ASSERT_EQ(read.has_value(), c.parts.has_value()) << c.what;
    if (read) EXPECT_EQ(read->Count(), *c.parts) << c.what;
  }
  // Relies on this case staying third in the table. Its Base64 code decodes to FE 64 01 in hex,
  // and hex 64 is 100.
  const auto door = PresetData::Parse(cases[2].text);
  EXPECT_EQ((*door)[0], (Bytes{0xFE, 100, 1}));
}

TEST(PresetDataTest, WritesCompactJsonInKeyOrderThatReadsBack) {
  PresetData data;
  data.Add("default", {0xFE, 100, 7}, {0x89, 'P', 'N', 'G'});
  // Four bytes are one more than a Base64 group holds, hence the two padding signs.
  EXPECT_EQ(data.ToJson(), R"({"name":["default"],"preset":["/mQH"],"thumbnail":["iVBORw=="]})");
  const auto read = PresetData::Parse(data.ToJson());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->preset, data.preset);
  EXPECT_EQ(read->thumbnail, data.thumbnail);
}

}  // namespace
}  // namespace vorn
