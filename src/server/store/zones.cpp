/*
 * Stores zones, their sections, and the rentals and buildings on them. Blocks have no rows: the
 * length of a section's `land` string sets how many there are, and the character at a block's
 * index is '1' for building land. A block counts as rented while a rental row for it has a NULL
 * `endedAt`. Renting combines the two, and placing a building then looks up the open rental of the
 * block under its pose.
 */
#include "server/store/zones.h"

#include "map/map_files.h"
#include "map/map_utility.h"
#include "server/http/message.h"
#include "server/store/buildings.h"
#include "server/store/stored_files.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

constexpr int kMaxZoneLength = 4096;
constexpr int kMaxSectionLength = 256;
constexpr size_t kMaxIdLength = 64;

/// Such an id goes into addresses and JSON as it is.
bool IsPlainId(std::string_view id) {
  // The parameter is an unsigned char because std::isalnum is undefined for negative values, which
  // a plain char can hold for bytes above 127.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  return !id.empty() && id.size() <= kMaxIdLength && std::ranges::all_of(id, isPlain);
}

// A zone has to be at least one section long. Both lengths end up positive and bounded, so a
// section has at most 256 * 256 = 65536 blocks and the products below fit an int.
bool AreSoundLengths(int zone, int section) {
  return section > 0 && section <= kMaxSectionLength && zone >= section && zone <= kMaxZoneLength;
}

bool IsIndex(int index, int count) { return index >= 0 && index < count; }

}  // namespace

void AddZone(Database& db, const VornZoneData& zone) {
  Require(IsPlainId(zone._id) && IsPlainId(zone.name), Status::BadRequest, "The zone's id or name is malformed");
  Require(
      AreSoundLengths(zone.xZoneLength, zone.xSectionLength) && AreSoundLengths(zone.yZoneLength, zone.ySectionLength),
      Status::BadRequest, "The zone's lengths are out of range");
  Require(!db.First("SELECT 1 FROM zones WHERE _id = ? OR name = ?", zone._id, zone.name), Status::Conflict,
          "The zone exists already");
  db.Run("INSERT INTO zones VALUES (?, ?, ?, ?, ?, ?, ?, ?)", zone._id, zone.name, zone.displayName, zone.xZoneLength,
         zone.yZoneLength, zone.xSectionLength, zone.ySectionLength, zone.map);
}

std::optional<VornZoneData> FindZone(Database& db, std::string_view zoneId) {
  const auto row = db.First("SELECT * FROM zones WHERE _id = ?", zoneId);
  return row ? std::optional(row->As<VornZoneData>()) : std::nullopt;
}

void PutSection(Database& db, const VornZoneData& zone, const SectionContent& section) {
  const int blockCount = zone.xSectionLength * zone.ySectionLength;
  // All checks on the indices, the block file and the land come before the first write, so a
  // refused section changes nothing.
  Require(IsIndex(section.xIndex, zone.GetXSectionCount()) && IsIndex(section.yIndex, zone.GetYSectionCount()),
          Status::BadRequest, "The section lies outside the zone");
  Require(section.blocks.size() == blockCount * VornBlocksFile::kRecordBytes, Status::BadRequest,
          "The block file does not fit the section");
  // Starts with no building land and marks the listed blocks. An index listed twice does no harm.
  std::string land(blockCount, '0');
  for (const int index : section.buildingLand) {
    Require(IsIndex(index, blockCount), Status::BadRequest, "A block lies outside the section");
    land[index] = '1';
  }
  const std::string id = SectionId(zone._id, section.xIndex, section.yIndex);
  // The id already fixes the zone and both indices, so on a second upload only the land can
  // differ. Rentals of the section are not touched here.
  db.Run("INSERT INTO sections VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET land = excluded.land", id, zone._id,
         section.xIndex, section.yIndex, land);
  PutFile(db, id, file_kind::kBlocks, section.blocks);
  PutFile(db, id, file_kind::kStatics, section.statics);
}

void PutSpawn(Database& db, std::string_view zoneId, XYZ position) {
  db.Run("INSERT OR REPLACE INTO spawns VALUES (?, ?, ?)", zoneId, ToJson(position), Timestamp());
}

Row SectionById(Database& db, std::string_view sectionId) {
  return Found(db.First("SELECT * FROM sections WHERE _id = ?", sectionId), "section");
}

// Section 3, 4 of zone "plaza" becomes "plaza-3x4", and its block 17 becomes "plaza-3x4-17".
std::string SectionId(std::string_view zoneId, int xIndex, int yIndex) {
  return fmt::format("{}-{}x{}", zoneId, xIndex, yIndex);
}

Block Block::ById(Database& db, std::string_view id) {
  // Splits at the last dash, since the section id has dashes of its own: "plaza-3x4-17" gives
  // "plaza-3x4" and 17. A tail that is not a number becomes -1, which no section accepts as an
  // index.
  const size_t dash = id.rfind('-');
  const Block block{std::string(id.substr(0, dash)), ParseInteger(id.substr(dash + 1)).value_or(-1)};
  const int count = static_cast<int>(SectionById(db, block.sectionId).Text("land").size());
  Require(IsIndex(block.index, count), Status::NotFound, "No such block");
  return block;
}

Block Block::At(Database& db, std::string_view sectionId, XYZ position) {
  const VornZoneData zone = *FindZone(db, SectionById(db, sectionId).Text("zoneId"));
  // Counts tiles from the section's low corner, half a length away from its centre: with 10 blocks
  // along x, position 0 falls in column 5. The floor matters just outside that edge, where -0.5
  // has to become -1 and be refused; a plain cast would make it column 0.
  const int x = static_cast<int>(std::floor(position.x / MapUtility::tileDiameter + zone.xSectionLength / 2.0f));
  const int y = static_cast<int>(std::floor(position.z / MapUtility::tileDiameter + zone.ySectionLength / 2.0f));
  Require(IsIndex(x, zone.xSectionLength) && IsIndex(y, zone.ySectionLength), Status::BadRequest,
          "The position lies outside the section");
  // Row by row along x: column 3 of row 2 in a section 10 wide is 3 + 2 * 10 = 23. `buildingLand`
  // and `land` use the same numbering.
  return {std::string(sectionId), x + y * zone.xSectionLength};
}

std::vector<bool> RentableBlocks(Database& db, std::string_view sectionId) {
  std::vector<bool> rentable;
  for (const char mark : SectionById(db, sectionId).Text("land")) rentable.push_back(mark == '1');
  // Only open rentals take a block away; one that has ended leaves it rentable again.
  for (const Row& rental : db.All("SELECT block FROM rentals WHERE sectionId = ? AND endedAt IS NULL", sectionId)) {
    rentable.at(rental.Integer("block")) = false;
  }
  return rentable;
}

std::optional<Row> RentalOf(Database& db, const Block& block) {
  return db.First("SELECT * FROM rentals WHERE sectionId = ? AND block = ? AND endedAt IS NULL", block.sectionId,
                  block.index);
}

// The order matters: the block is checked first, then the money is taken, and only then are the
// old placements removed. A renter who cannot pay therefore clears nothing. The rental row keeps
// the id of the ledger line that paid for it.
void RentBlock(Database& db, const Block& block, std::string_view userId, int64_t price) {
  Require(RentableBlocks(db, block.sectionId).at(block.index), Status::Conflict, "The block is not for rent");
  const std::string transactionId = Debit(db, userId, {.coin = price}, "rent");
  db.Run("DELETE FROM placements WHERE sectionId = ? AND block = ?", block.sectionId, block.index);
  db.Run("INSERT INTO rentals VALUES (?, ?, ?, ?, ?, ?, ?, NULL)", NewId("re"), userId, block.sectionId, block.index,
         price, transactionId, Timestamp());
}

void PlaceBuilding(Database& db, std::string_view buildingId, std::string_view sectionId, const BuildingPose& pose) {
  const Block block = Block::At(db, sectionId, pose.position);
  const auto rental = RentalOf(db, block);
  // Without an open rental the test stops before it looks the building up.
  Require(rental && rental->Text("renterId") == BuildingById(db, buildingId).Text("ownerId"), Status::Forbidden,
          "The building's owner does not rent the block");
  // Removes other buildings from the block but spares this one's own row, which the next statement
  // updates.
  db.Run("DELETE FROM placements WHERE sectionId = ? AND block = ? AND buildingId != ?", sectionId, block.index,
         buildingId);
  // A building has one placement at most, so placing it again moves it. The row then keeps its
  // first id, and the new one goes unused.
  db.Run(
      "INSERT INTO placements VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT (buildingId) DO UPDATE SET sectionId = ?3, block = ?4, pose = ?5",
      NewId("pl"), buildingId, sectionId, block.index, ToJson(pose));
}

}  // namespace vorn
