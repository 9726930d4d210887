/*
 * Checks the arithmetic that links positions, tiles and sections, and what is built on it: the
 * window of loaded sections, addresses, scene holders and template paths. Tiles are 5 units wide
 * with centres on multiples of 5. The shared zone has 100 by 100 tiles in sections of 20 by 20,
 * which makes five sections a side.
 */
#include "map/map_utility.h"

#include "core/language.h"
#include "map/tile_resource_utility.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using Grid = SceneTest;
using Sections = std::vector<Vec2i>;
const VornZoneData kZone{"zone", "seoul", "서울", 100, 100, 20, 20};

TEST_F(Grid, LocatesAPosition) {
  // 103 / 5 rounds to tile 21 and 197.4 / 5 to tile 39. Both are in section 1, hence 1 + 1 * 5 =
  // 6, and at 1 and 19 within it.
  const Vec3 position{103, 0, 197.4f};
  EXPECT_EQ(MapUtility::GetBlockCenterPosition(position), Vec3(105, 0, 195));
  EXPECT_EQ(MapUtility::Get1DSectionIndexByPosition(position, kZone), 6);
  EXPECT_EQ(MapUtility::Get1DBlockIndexInSectionByPosition(position, {1, 1}, kZone), 1 + 19 * 20);
  EXPECT_EQ(MapUtility::GetSectionCenterPositionBySectionIndex({1, 2}, kZone), Vec3(147.5f, 0, 247.5f));
  // A position halfway between two centres goes to the higher tile, and a negative index is raised
  // to 0.
  EXPECT_EQ(MapUtility::GetTileIndexByPosition({2.5f, 0, -7.4f}), Vec2i(1, 0));
  // Positions beyond the zone are held to its nearest section, even where the number is too large
  // for an integer.
  EXPECT_EQ(MapUtility::GetSectionIndexByPosition({-900, 0, 1e30f}, kZone), Vec2i(0, 4));
  // NaN and a zone without any size must still give a usable index.
  EXPECT_EQ(MapUtility::GetSectionIndexByPosition({NAN, 0, 50}, {}), Vec2i(0, 0));
}

TEST_F(Grid, TheWindowFollowsStepsAndJumps) {
  // A window is the section and its neighbours, cut off at the zone's edge. A step lists only the
  // difference, so the first case loads nothing. A jump lists both whole windows, so (1, 0) and
  // (1, 1) appear as loaded and as removed.
  const struct {
    Vec2i from, to;
    Sections loaded, removed;
  } cases[] = {
      {{1, 0}, {0, 0}, {}, {{2, 0}, {2, 1}}},
      {{2, 2}, {2, 3}, {{1, 4}, {2, 4}, {3, 4}}, {{1, 1}, {2, 1}, {3, 1}}},
      {{2, 2}, {3, 1}, {{4, 0}, {4, 1}, {4, 2}, {2, 0}, {3, 0}}, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}},
      {{0, 0}, {2, 0}, {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
  };
  for (const auto& [from, to, loaded, removed] : cases) {
    const Vector2Int2D change = MapUtility::GetUpdatedSectionIndexes(from, to, kZone).value();
    EXPECT_EQ(change.willLoadedSectionIndex, loaded);
    EXPECT_EQ(change.willRemovedSectionIndex, removed);
    // Bit 1 stands for sections to load and bit 2 for sections to remove.
    EXPECT_EQ(change.GetValueFlag(), loaded.empty() ? 2 : 3);
  }
  EXPECT_FALSE(MapUtility::GetUpdatedSectionIndexes({1, 1}, {1, 1}, kZone));
}

TEST_F(Grid, AddressesAreInThePlayersLanguage) {
  Language::code = Language::kEnglish;
  EXPECT_EQ(MapUtility::MakeUIAddressbyIndex({12, 3}, kZone), "12, 3rd Street, Seoul");
  EXPECT_EQ(MapUtility::MakeUIAddressbyIndex({1, 21}, kZone), "1, 21th Street, Seoul");
  Language::code = Language::kKorean;
  EXPECT_EQ(MapUtility::MakeUIAddressbyIndex({12, 3}, kZone), "서울 3길 12번지");
}

TEST_F(Grid, HoldersAreMadeOnceAtTheirSectionsCentre) {
  EXPECT_FALSE(MapUtility::GetBlocksRootHierarchy({1, 2}, nullptr));
  const Ref<Object> blocks = MapUtility::GetBlocksRootHierarchy({1, 2}, &kZone);
  EXPECT_EQ(blocks->Position(), Vec3(147.5f, 0, 247.5f));
  EXPECT_EQ(Object::Find("[VornSections]")->FindChild("(1, 2)/Blocks").Get(), blocks.Get());
  // Both holders share one parent, so the second call found the section's object instead of making
  // another.
  EXPECT_EQ(MapUtility::GetVoxelsRootHierarchy({1, 2}, &kZone)->Parent().Get(), blocks->Parent().Get());
}

TEST_F(Grid, ThreeKindsHaveNoMinimapTemplate) {
  for (int kind = 0; kind < kTileKindCount; ++kind) {
    // The same path in both tables marks a kind without a minimap template: 3, 30 and 31.
    EXPECT_EQ(TileResourceUtility::tileKind[kind] == TileResourceUtility::minimapTileKind[kind],
              kind == 3 || kind >= 30);
  }
  EXPECT_EQ(TileResourceUtility::minimapTileKind[22],
            "DeruziRudu/MiniCity/Prefabs/Tiles/MinimapCube/Tile_Cube_Water_01");
}

}  // namespace
}  // namespace vorn
