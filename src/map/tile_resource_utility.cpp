/*
 * Fills three tables, indexed by tile kind, with ground template paths, minimap template paths and
 * minimap colours. Tabulate calls a function once per kind during static initialization, so static
 * initializers in other files cannot count on the tables being filled.
 */
#include "map/tile_resource_utility.h"

#include <fmt/format.h>

namespace vorn {
namespace {

// The position is the kind's number: entry 3 belongs to Buildable. A new kind needs its name at
// the same place, and a missing one would compile as an empty name.
constexpr TileResourceUtility::Table<std::string_view> kNames = {
    "Concrete_01",       "Concrete_03",       "Grass_01",          "Grass_01_buildable", "Grass_02",
    "Path_Grass_02",     "Path_Grass_03",     "Road3Lane_01",      "Road3Lane_02",       "Road3Lane_05",
    "Road_Concrete_01",  "Road_Concrete_02",  "Road_Concrete_03",  "Road_Concrete_04",   "Road_Concrete_05",
    "Road_Grass_02",     "Road_Grass_03",     "Road_Grass_04",     "Road_Grass_05",      "Road_Grass_06",
    "Road_Grass_07",     "Road_Grass_08",     "Water_01",          "Water_concrete_01",  "Water_concrete_02",
    "Water_concrete_03", "Water_concrete_04", "Water_concrete_05", "Water_concrete_06",  "Water_concrete_07",
    "Water_Invisible",   "Water_sand",
};

std::string PathIn(std::string_view folder, TileKind kind) {
  return fmt::format("DeruziRudu/MiniCity/Prefabs/Tiles/{}/Tile_Cube_{}", folder, kNames[static_cast<int>(kind)]);
}

std::string GroundPath(TileKind kind) { return PathIn("Cube", kind); }

std::string MinimapPath(TileKind kind) {
  // Buildable, OpenWater and Beach keep their ground template.
  return kind == TileKind::Buildable || kind >= TileKind::OpenWater ? GroundPath(kind) : PathIn("MinimapCube", kind);
}

// The bounds rest on the enum's order: kinds 0 to 1, 2 to 6, 7 to 21 and 22 to 31.
Color MinimapColor(TileKind kind) {
  if (kind < TileKind::Grass) return Color::Hex(0xFFEB04);
  if (kind < TileKind::Avenue) return Color::Hex(0xA6AE60);
  return kind < TileKind::Water ? Color{0.5f, 0.5f, 0.5f} : Color{0, 1, 1};
}

template <class T>
TileResourceUtility::Table<T> Tabulate(T (*entry)(TileKind)) {
  TileResourceUtility::Table<T> table;
  for (int kind = 0; kind < kTileKindCount; ++kind) table[kind] = entry(static_cast<TileKind>(kind));
  return table;
}

}  // namespace

const TileResourceUtility::Table<std::string> TileResourceUtility::tileKind = Tabulate(GroundPath);
const TileResourceUtility::Table<std::string> TileResourceUtility::minimapTileKind = Tabulate(MinimapPath);
const TileResourceUtility::Table<Color> TileResourceUtility::minimapColor = Tabulate(MinimapColor);

}  // namespace vorn
