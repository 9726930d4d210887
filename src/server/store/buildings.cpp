/*
 * Keeps a building's row, files, ownership history and offer in step. AddBuilding and later sales
 * both go through ChangeOwner, so the current owner and the newest history record are written
 * together. The functions run several statements without opening a transaction themselves; a
 * caller that needs all or nothing wraps them in one, as SeedZone does.
 */
#include "server/store/buildings.h"

#include "server/refusal.h"
#include "server/store/pose.h"
#include "server/store/stored_files.h"

namespace vorn {

std::string AddBuilding(Database& db, std::string_view name, const BuildingFiles& files, const OwnerChange& builder,
                        std::string_view givenId) {
  const std::string id = givenId.empty() ? NewId("vo") : std::string(givenId);
  // The row goes in before its files and history, which refer to its id. It names the builder
  // already, and ChangeOwner below sets the same owner again while adding the first ownership
  // record.
  db.Run("INSERT INTO buildings (_id, ownerId, name, pose) VALUES (?, ?, ?, ?)", id, builder.ownerId, name,
         ToJson(BuildingPose()));
  PutBuildingFiles(db, id, files);
  ChangeOwner(db, id, builder);
  return id;
}

void PutBuildingFiles(Database& db, std::string_view buildingId, const BuildingFiles& files) {
  PutFile(db, buildingId, file_kind::kDocument, files.document);
  PutFile(db, buildingId, file_kind::kMesh, files.mesh);
  PutFile(db, buildingId, file_kind::kThumbnail, files.thumbnail);
}

// An offer or a plot in a personal world belongs to the former owner's time, so both are cleared.
// Returns the new ownership record.
Row ChangeOwner(Database& db, std::string_view buildingId, const OwnerChange& change) {
  db.Run("UPDATE buildings SET ownerId = ? WHERE _id = ?", change.ownerId, buildingId);
  db.Run("DELETE FROM offers WHERE voxelObjectDatumId = ?", buildingId);
  db.Run("UPDATE worldSlots SET voxelObjectDatumId = NULL WHERE voxelObjectDatumId = ?", buildingId);
  return *db.First("INSERT INTO ownerships VALUES (?, ?, ?, ?, ?, ?) RETURNING *", NewId("ow"), buildingId,
                   change.ownerId, change.price, change.transactionId, change.startedAt);
}

Row BuildingById(Database& db, std::string_view buildingId) {
  return Found(db.First("SELECT * FROM buildingRecords WHERE _id = ?", buildingId), "building");
}

Row OwnBuilding(Database& db, std::string_view buildingId, std::string_view userId) {
  Row building = BuildingById(db, buildingId);
  Require(building.Text("ownerId") == userId, Status::Forbidden, "The building is somebody else's");
  return building;
}

// The seller is read from the building's record, so the offer names whoever owns it at the time of
// the call. Each call makes a new offer id, even for a mere change of price.
Row OfferBuilding(Database& db, std::string_view buildingId, int price, std::string_view message) {
  return *db.First("INSERT OR REPLACE INTO offers VALUES (?, ?, ?, ?, ?) RETURNING *", NewId("de"), buildingId,
                   BuildingById(db, buildingId).Text("ownerId"), price, message);
}

}  // namespace vorn
