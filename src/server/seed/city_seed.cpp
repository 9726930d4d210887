/*
 * Turns a zone layout into a ZoneSeed held in memory; nothing here touches the database. CitySeed
 * walks the sections row by row, and Section serializes the ground and props of each while adding
 * to one shared Demand, which can become a pool cache only once the last section is counted. Each
 * building place then gets a copy of its design's files, with owners and price worked out from its
 * running number, so the order of the places decides who owns what.
 */
#include "server/seed/city_seed.h"

#include "content/buildings/building_designs.h"
#include "content/buildings/thumbnail.h"
#include "content/zones/zone_plan.h"
#include "core/build_settings.h"
#include "core/pool_cache.h"
#include "map/map_files.h"
#include "map/map_utility.h"

namespace vorn {

std::span<const char* const> CityResidents() {
  static constexpr const char* kResidents[] = {"벚꽃요정", "한강러너", "갈매기",  "블록장인",
                                               "달빛산책", "호떡대장", "파도타기"};
  return kResidents;
}

namespace {

/// How many objects the whole zone takes from each pool.
struct Demand {
  // Props are keyed by name and tiles by a number, so they fill separate lists. A tile kind also
  // gets a minimap entry, whose count stays 1 however many tiles the zone has.
  Bytes ToCacheFile() const {
    VornObjectPoolCacheData cache;
    const auto byte = [](ResourceType type) { return static_cast<uint8_t>(type); };
    for (const auto& [key, count] : props)
      cache.stringTypeCacheData.push_back({byte(ResourceType::STATIC_OBJECT), key, count});
    for (const auto& [kind, count] : tiles) {
      cache.byteTypeCacheData.push_back({byte(ResourceType::TILE_OBJECT), kind, count});
      cache.byteTypeCacheData.push_back({byte(ResourceType::MINIMAP_OBJECT), kind, 1});
    }
    return cache.SerializeData();
  }

  std::map<std::string, int> props;
  std::map<uint8_t, int> tiles;
};

// The props come for the whole zone and are filtered here. The counts in demand are added to,
// never reset, so one Demand has to go through all the sections of a zone.
SectionContent Section(const ZoneLayout& layout, Vec2i index, std::span<const Place> zoneProps, Demand& demand) {
  const VornZoneData& zone = layout.zone;
  const Vec2i lengths{zone.xSectionLength, zone.ySectionLength};
  SectionContent section{index.x, index.y};
  std::vector<VornBlockData> blocks;
  for (int block = 0; block < lengths.x * lengths.y; ++block) {
    // Blocks are numbered along x first. In sections of 10 by 10, block 23 of section (2, 1) lies
    // at (3, 2) inside it, which is tile (23, 12) of the zone.
    const Vec2i tile = index * lengths + Vec2i(block % lengths.x, block / lengths.x);
    const Ground ground = GroundAt(layout, tile);
    blocks.push_back({MapUtility::GetTilePosition(tile), ground.Rotation(), static_cast<uint8_t>(ground.kind)});
    ++demand.tiles[blocks.back().resourceKind];
    if (ground.kind == TileKind::Buildable) section.buildingLand.push_back(block);
  }
  const Vec3 center = MapUtility::GetSectionCenterPositionBySectionIndex(index, zone);
  std::vector<VornStaticData> props;
  for (const Place& prop : zoneProps) {
    if (MapUtility::GetSectionIndexByPosition(prop.position, zone) != index) continue;
    // Props are stored relative to the section's centre, unlike the blocks above, which keep the
    // position of their zone-wide tile.
    props.push_back({prop.position - center, prop.Rotation(), Vec3(prop.scale), prop.kind});
    ++demand.props[prop.kind];
  }
  section.blocks = VornBlocksFile::SerializeData(blocks);
  section.statics = VornStaticFile::SerializeData(props);
  return section;
}

}  // namespace

BuildingSeed FilesOf(const BuildingDesign& design) {
  static std::map<std::string_view, BuildingSeed> made;
  // The map holds only a view of the key, so the key's characters have to outlive it. Callers get
  // a copy and can fill in owners and place without changing what is kept here.
  const auto [entry, isNew] = made.try_emplace(design.key);
  if (isNew) {
    const OptimizedVoxelData data = design.Build();
    entry->second = {.name = std::string(design.title),
                     .document = design.Document(),
                     .mesh = data.Serialize(),
                     .thumbnail = PaintThumbnail(data).EncodePng()};
  }
  return entry->second;
}

namespace {

/// Its number gives it one to three owners, and puts every fourth up for sale.
BuildingSeed Building(const Place& place, int number) {
  BuildingSeed seed = FilesOf(BuildingDesign::Named(place.name));
  const Vec2i tile = MapUtility::GetTileIndexByPosition(place.position);
  seed.xTile = tile.x;
  seed.yTile = tile.y;
  seed.rotation = place.Rotation();
  // Number 5 gives three owners, since 5 % 3 is 2: residents 5, 1 and 4, from 125, 80 and 35 days
  // ago, at 0, 5250 and 10500. Steps of 3 through seven residents never name the same one twice
  // here.
  for (int owner = 0; owner <= number % 3; ++owner) {
    const std::chrono::days age(100 + number * 5 - owner * 45);
    seed.owners.push_back({CityResidents()[(number + owner * 3) % CityResidents().size()], Timestamp(-age),
                           owner * (4000 + number * 250)});
  }
  if (number % 4 == 1) seed.askingPrice = 6000 + number * 1000;
  return seed;
}

}  // namespace

ZoneSeed CitySeed(const ZoneLayout& layout) {
  ZoneSeed seed{.zone = layout.zone, .spawn = layout.spawn};
  const std::vector<Place> props = PropsOf(layout);
  Demand demand;
  for (int y = 0; y < layout.zone.GetYSectionCount(); ++y) {
    for (int x = 0; x < layout.zone.GetXSectionCount(); ++x)
      seed.sections.push_back(Section(layout, {x, y}, props, demand));
  }
  if (layout.spawn) seed.poolCache = demand.ToCacheFile();
  for (const Place& place : layout.PlacesOf(place_kind::kBuilding)) {
    // The size before the push is the building's number, counted from 0.
    seed.buildings.push_back(Building(place, static_cast<int>(seed.buildings.size())));
  }
  if (layout.zone.name == "busan") {
    // The event sign is fetched by its id alone; placed, it would stream as a second copy.
    BuildingSeed sign = FilesOf(BuildingDesign::Named("event-sign"));
    sign.id = BuildSettings{}.busanEventSignId;
    // SeedBuilding refuses a building without owners, so even the unplaced sign needs one.
    sign.owners.push_back({CityResidents().front(), Timestamp(-std::chrono::days(200)), 0});
    sign.placed = false;
    seed.buildings.push_back(std::move(sign));
  }
  return seed;
}

}  // namespace vorn
