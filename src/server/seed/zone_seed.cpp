/*
 * Writes a prepared ZoneSeed to the store in one transaction: the zone, its sections, the optional
 * spawn and pool cache, then the buildings. Each building is created, passed from owner to owner,
 * and only then rented a block, placed and offered.
 */
#include "server/seed/zone_seed.h"

#include "map/map_utility.h"
#include "server/refusal.h"
#include "server/store/buildings.h"
#include "server/store/stored_files.h"
#include "server/store/users.h"

namespace vorn {
namespace {

// This may add the user, so it writes as well as reads.
OwnerChange ToChange(Database& db, const OwnerSeed& owner) {
  return {.ownerId = SeededUser(db, owner.username), .price = owner.price, .startedAt = owner.since};
}

void SeedBuilding(Database& db, const VornZoneData& zone, const BuildingSeed& seed) {
  Require(!seed.owners.empty(), Status::BadRequest, "A seeded building needs an owner");
  const std::string id = AddBuilding(db, seed.name, {seed.document, seed.mesh, seed.thumbnail},
                                     ToChange(db, seed.owners.front()), seed.id);
  // AddBuilding has recorded the first owner already, so the history goes on from the second. The
  // order matters, as the last change decides who owns the building.
  for (const OwnerSeed& buyer : std::span(seed.owners).subspan(1)) ChangeOwner(db, id, ToChange(db, buyer));
  if (!seed.placed) return;

  // Whole division finds the section: with sections 10 tiles wide, xTile 23 lies in section 2. The
  // position below is then taken relative to that section's centre.
  const int xIndex = seed.xTile / zone.xSectionLength;
  const int yIndex = seed.yTile / zone.ySectionLength;
  const std::string sectionId = SectionId(zone._id, xIndex, yIndex);
  const Vec3 position = MapUtility::GetTilePosition({seed.xTile, seed.yTile}) -
                        MapUtility::GetSectionCenterPositionBySectionIndex({xIndex, yIndex}, zone);
  RentBlock(db, Block::At(db, sectionId, position), BuildingById(db, id).Text("ownerId"), 0);
  PlaceBuilding(db, id, sectionId, {position, seed.rotation});
  // The offer has to follow the changes of owner, since ChangeOwner deletes offers.
  if (seed.askingPrice) OfferBuilding(db, id, *seed.askingPrice, "");
}

/// Seeded users are known by an identity of a provider that no login accepts.
constexpr std::string_view kSeedProvider = "seed";

}  // namespace

// The lookup goes by the seed identity and not by the nickname, so later calls find the same user
// even if FreeNickname returned another name.
std::string SeededUser(Database& db, std::string_view username) {
  auto userId = UserOfIdentity(db, kSeedProvider, username);
  if (!userId) {
    userId = AddUser(db, {.email = PlaceholderEmail(), .username = FreeNickname(db, username)});
    AddIdentity(db, kSeedProvider, username, *userId);
  }
  return *userId;
}

void SeedZone(Database& db, const ZoneSeed& seed) {
  db.Transact([&] {
    if (FindZone(db, seed.zone._id)) return;
    AddZone(db, seed.zone);
    for (const SectionContent& section : seed.sections) PutSection(db, seed.zone, section);
    if (seed.spawn) PutSpawn(db, seed.zone._id, *seed.spawn);
    if (!seed.poolCache.empty()) PutFile(db, seed.zone._id, file_kind::kPoolCache, seed.poolCache);
    for (const BuildingSeed& building : seed.buildings) SeedBuilding(db, seed.zone, building);
  });
}

}  // namespace vorn
