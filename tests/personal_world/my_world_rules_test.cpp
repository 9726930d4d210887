/*
 * Checks the plain rules behind a personal world by calling them directly: which theme a stored
 * record stands for, which tile shows a slot, how a stored rotation is made usable, how outdoor
 * buildings are copied indoors and how a photo's file is named. ChooseTheme and
 * CopyOutdoorSlotsIndoors serve the same older records: the first flags them, the second prepares
 * their buildings.
 */
#include "personal_world/my_world_rules.h"

#include <gtest/gtest.h>

#include "platform/json/record.h"

namespace vorn::my_world {
namespace {

// One row of the table: a stored type and index, then what ChooseTheme has to make of them.
struct ThemeCase {
  const char* type;
  int32_t stored;
  MyWorldType shownType;
  int shownIndex;
  bool oldNumbering;
  int posted;
};

TEST(MyWorldRules, ChooseThemeFollowsTheTypeTheIndexAndTheOlderNumbering) {
  // An index of 3 or more marks the older numbering, whatever the type says, and means an indoor
  // theme: 5 is posted back as 5 - 3 = 2, though 0 is shown. Below 3, a negative index becomes 0,
  // an indoor one is shown as 0, and "Indoor" counts as outdoor because the match is
  // case-sensitive.
  const ThemeCase cases[] = {
      {"outdoor", 0, MyWorldType::Outdoor, 0, false, 0},
      {"outdoor", 2, MyWorldType::Outdoor, 2, false, 0},
      {"indoor", 0, MyWorldType::Indoor, 0, false, 0},
      {"indoor", 2, MyWorldType::Indoor, 0, false, 0},
      {"Indoor", 1, MyWorldType::Outdoor, 1, false, 0},
      {"outdoor", -1, MyWorldType::Outdoor, 0, false, 0},
      {"indoor", -7, MyWorldType::Indoor, 0, false, 0},
      {"outdoor", 3, MyWorldType::Indoor, 0, true, 0},
      {"outdoor", 5, MyWorldType::Indoor, 0, true, 2},
      {"indoor", 4, MyWorldType::Indoor, 0, true, 1},
      {"", INT32_MAX, MyWorldType::Indoor, 0, true, INT32_MAX - 3},
  };
  for (const ThemeCase& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.type, c.stored));
    const ThemeChoice choice = ChooseTheme(c.type, c.stored);
    EXPECT_EQ(choice.type, c.shownType);
    EXPECT_EQ(choice.index, c.shownIndex);
    EXPECT_EQ(choice.oldNumbering, c.oldNumbering);
    // In the other rows the posted value is only a filler.
    if (c.oldNumbering) EXPECT_EQ(choice.postedIndex, c.posted);
  }
}

TEST(MyWorldRules, SlotsOutsideTheTilesAreHidden) {
  EXPECT_EQ(TileOfSlot(0, 6), 0);
  EXPECT_EQ(TileOfSlot(5, 6), 5);
  EXPECT_EQ(TileOfSlot(6, 6), std::nullopt);
  EXPECT_EQ(TileOfSlot(-1, 6), std::nullopt);
  EXPECT_EQ(TileOfSlot(INT32_MIN, 6), std::nullopt);
  EXPECT_EQ(TileOfSlot(0, 0), std::nullopt);
}

TEST(MyWorldRules, StoredRotationsBecomeUnitTurnsOrTheIdentity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const std::optional<XYZW>& broken : {std::optional<XYZW>{}, std::optional(XYZW{}),
                                            std::optional(XYZW{0, nan, 0, 1}), std::optional(XYZW{inf, 0, 0, 1})}) {
    const Quat turn = StoredRotation(broken);
    EXPECT_EQ(turn, Quat()) << (broken ? broken->x : -1);
  }
  // Its length is sqrt(2 * 0.125) = 0.5, so scaling it to a unit turn doubles each part.
  const Quat halfLength = StoredRotation(XYZW{0, 0.35355339f, 0, 0.35355339f});
  EXPECT_NEAR(glm::length(halfLength), 1, 1e-6);
  EXPECT_NEAR(halfLength.y, 0.70710678f, 1e-6);
  EXPECT_NEAR(halfLength.w, 0.70710678f, 1e-6);
  // So large that the squares overflow a float: still a turn, or the identity, never a NaN.
  const Quat huge = StoredRotation(XYZW{3e38f, 0, 0, 3e38f});
  EXPECT_TRUE(IsFinite(huge));
}

MyWorldVoxel Slot(std::string type, std::string id, int index, std::optional<std::string> datum) {
  MyWorldVoxel slot{.type = std::move(type), ._id = std::move(id), .positionIndex = index};
  slot.voxelObjectDatumId = std::move(datum);
  slot.rotation = XYZW{0, 1, 0, 0};
  return slot;
}

TEST(MyWorldRules, TheConversionCopiesEveryOutdoorSlotOntoItsIndoorTwin) {
  MyWorldData world;
  // The indoor slots are out of order, index 0 occurs twice among them and outdoor 7 has no twin,
  // so pairing has to go by positionIndex and take the first match.
  world.myWorldVoxel = {Slot("outdoor", "o0", 0, "house"),     Slot("outdoor", "o1", 1, std::nullopt),
                        Slot("outdoor", "o7", 7, "tower"),     Slot("indoor", "i1", 1, "old"),
                        Slot("indoor", "i0", 0, std::nullopt), Slot("indoor", "i0b", 0, "second")};
  const std::vector<SlotCopy> posts = CopyOutdoorSlotsIndoors(world);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].indoorVoxelId, "i0");
  EXPECT_EQ(posts[0].body.voxelObjectDatumId, "house");
  EXPECT_EQ(posts[1].indoorVoxelId, "i1");
  EXPECT_EQ(posts[1].body.voxelObjectDatumId, std::nullopt);
  // An empty slot goes out as null, so that the indoor twin is emptied too.
  EXPECT_NE(DumpJson(posts[1].body).find("\"voxelObjectDatumId\":null"), std::string::npos);
  // The world passed in is changed along with the posts, while the second indoor slot of index 0
  // and the outdoor side keep what they had.
  EXPECT_EQ(world.myWorldVoxel[4].voxelObjectDatumId, "house");
  EXPECT_EQ(world.myWorldVoxel[3].voxelObjectDatumId, std::nullopt);
  EXPECT_EQ(world.myWorldVoxel[5].voxelObjectDatumId, "second");
  EXPECT_EQ(world.myWorldVoxel[0].voxelObjectDatumId, "house");
  EXPECT_EQ(world.myWorldVoxel[2].voxelObjectDatumId, "tower");
}

TEST(MyWorldRules, PhotoNamesStayInsideTheirFolder) {
  const std::pair<const char*, const char*> names[] = {
      {"mina", "mina"},    {"../../etc", ".._.._etc"},
      {"a/b\\c", "a_b_c"}, {"tab\there", "tab_here"},
      {".", "_"},          {"..", "__"},
      {"", "_"},           {"한글", "한글"},
  };
  // Separators and control characters become underscores one for one. A name of dots alone would
  // mean a folder, so its dots are replaced too.
  for (const auto& [given, plain] : names) EXPECT_EQ(PlainName(given), plain) << given;
  EXPECT_EQ(PhotoFileName("mina", 2024, 3, 5, 14, 7, 9), "Lumbrovanter_mina20240305_140709.png");
  EXPECT_EQ(PhotoFileName("../x", 2024, 12, 31, 0, 0, 0), "Lumbrovanter_.._x20241231_000000.png");
}

}  // namespace
}  // namespace vorn::my_world
