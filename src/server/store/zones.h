#pragma once

#include "backend/records/zone.h"
#include "server/store/database.h"
#include "server/store/pose.h"

namespace vorn {

struct SectionContent {
  int xIndex = 0;
  int yIndex = 0;
  /// The block file and the static-object file, as the game reads them.
  Bytes blocks;
  Bytes statics;
  /// The blocks that can be rented, each as x + y * xSectionLength.
  std::vector<int> buildingLand;
};

/// Refuses impossible lengths, and an id or name that is taken or has more than letters, digits, "-" and "_".
void AddZone(Database& db, const VornZoneData& zone);
std::optional<VornZoneData> FindZone(Database& db, std::string_view zoneId);
/// Adds or replaces a section. Refuses one that does not fit the zone.
void PutSection(Database& db, const VornZoneData& zone, const SectionContent& section);
void PutSpawn(Database& db, std::string_view zoneId, XYZ position);

/// A row of `sections`; refuses an unknown one.
Row SectionById(Database& db, std::string_view sectionId);
std::string SectionId(std::string_view zoneId, int xIndex, int yIndex);

/// A block has no row of its own: its id is its section's and its index.
struct Block {
  /// Both refuse a block that does not exist. `position` is relative to the section's centre.
  static Block ById(Database& db, std::string_view id);
  static Block At(Database& db, std::string_view sectionId, XYZ position);

  static std::string IdOf(std::string_view sectionId, int64_t index) { return fmt::format("{}-{}", sectionId, index); }

  std::string sectionId;
  int index = 0;
};

/// One flag a block: building land that nobody rents.
std::vector<bool> RentableBlocks(Database& db, std::string_view sectionId);
/// A row of `rentals`.
std::optional<Row> RentalOf(Database& db, const Block& block);
/// Takes `price` in coin and clears what the last renter left. Refuses a block that is not rentable.
void RentBlock(Database& db, const Block& block, std::string_view userId, int64_t price);
/// Puts the building on the block under its pose, which its owner has to rent, in place of any other.
void PlaceBuilding(Database& db, std::string_view buildingId, std::string_view sectionId, const BuildingPose& pose);

}  // namespace vorn
