#pragma once

#include "server/store/zones.h"

namespace vorn {

struct OwnerSeed {
  /// Made when no seeded user has this name yet. Nobody can sign in as one.
  std::string username;
  /// As Timestamp() writes it.
  std::string since = Timestamp();
  int price = 0;
};

struct BuildingSeed {
  std::string name;
  Bytes document;
  Bytes mesh;
  Bytes thumbnail;
  /// The history, builder first. The last one owns the building and rents its block.
  std::vector<OwnerSeed> owners;
  /// Counted across the whole zone. It has to be building land.
  int xTile = 0;
  int yTile = 0;
  Quat rotation{1, 0, 0, 0};
  /// Puts it up for sale.
  std::optional<int> askingPrice;
  /// False keeps it off the map: its files are there, and neither block nor placement.
  bool placed = true;
  /// Empty for a new one.
  std::string id;
};

struct ZoneSeed {
  VornZoneData zone;
  std::vector<SectionContent> sections;
  std::optional<Vec3> spawn;
  /// Empty: the zone has none.
  Bytes poolCache;
  std::vector<BuildingSeed> buildings;
};

/// The id of the seeded user of this name, made when there is none yet.
std::string SeededUser(Database& db, std::string_view username);

/// Adds all of a zone or, when it throws a Refusal, nothing. A zone that exists already is left as the players have
/// made it; ask FindZone first to save building its seed.
void SeedZone(Database& db, const ZoneSeed& seed);

}  // namespace vorn
