/*
 * Answers the requests for renting blocks of land and for placing buildings on it. A refund keeps
 * the row in `rentals` and sets its endedAt, and a null endedAt is how Rent and RentalsOfUser tell
 * a running rental. Publishing first checks that the caller owns the building, then writes or
 * deletes its placement. The handlers that change something are registered for signed-in users.
 */
#include "backend/records/estate.h"
#include "server/api/api.h"
#include "server/store/buildings.h"
#include "server/store/wallet.h"
#include "server/store/zones.h"

namespace vorn {
namespace {

/// In coin, as the game's block card says.
constexpr int kBlockPrice = 10'000;

VornBlockRentalship RecordOf(const Row& rental) {
  auto record = rental.As<VornBlockRentalship>();
  // The row keeps section and block apart, while the record carries them joined into the block's
  // id.
  record.blockInformationId = Block::IdOf(rental.Text("sectionId"), rental.Integer("block"));
  return record;
}

Response Rent(const Call& call) {
  // Free only if the client asks for it and the caller has no running rental that cost 0.
  // Refunding that rental makes a free block possible again; a rental paid with 10,000 does not
  // use it up.
  const bool isFree =
      call.form.OptionalText("firstBlockForFree") == "1" &&
      !call.db.First("SELECT 1 FROM rentals WHERE renterId = ? AND paid = 0 AND endedAt IS NULL", call.userId);
  RentBlock(call.db, Block::ById(call.db, call.ids[0]), call.userId, isFree ? 0 : kBlockPrice);
  return Done();
}

/// The game unpublishes alongside, so the placement stays. A repeat succeeds and pays nothing.
Response Refund(const Call& call) {
  const Block block = Block::ById(call.db, call.ids[0]);
  // The same caller can have rented the block before, so the newest row counts: after an ended
  // rental and a later running one, the running one is refunded.
  const auto rental =
      call.db.First("SELECT * FROM rentals WHERE renterId = ? AND sectionId = ? AND block = ? ORDER BY rowid DESC",
                    call.userId, block.sectionId, block.index);
  Require(rental.has_value(), Status::Forbidden, "The caller does not rent the block");
  if (rental->Has("endedAt")) return Done();
  call.db.Run("UPDATE rentals SET endedAt = ? WHERE _id = ?", Timestamp(), rental->Text("_id"));
  // Pays back what this rental cost and not the current price, so a free block gives back 0.
  Credit(call.db, call.userId, {.coin = rental->Integer("paid")}, "rent refund");
  return Done();
}

Response RentalStatus(const Call& call) {
  return RecordOf(Found(RentalOf(call.db, Block::ById(call.db, call.ids[0])), "rental"));
}

Response RentalsOfUser(const Call& call) {
  std::vector<VornBlockRentalship> records;
  for (const Row& rental :
       call.db.All("SELECT * FROM rentals WHERE renterId = ? AND endedAt IS NULL ORDER BY rowid", call.ids[0])) {
    records.push_back(RecordOf(rental));
  }
  return records;
}

Response Publish(const Call& call) {
  OwnBuilding(call.db, call.ids[0], call.userId);
  const Json body = call.Body();
  Require(body["position"].IsObject(), Status::BadRequest, "The position is missing");
  PlaceBuilding(call.db, call.ids[0], body["sectionId"].AsText(), BuildingPose::From(body));
  return Done();
}

Response Unpublish(const Call& call) {
  OwnBuilding(call.db, call.ids[0], call.userId);
  // The statement names no owner and relies on the check above. Without a placement it deletes
  // nothing and still succeeds.
  call.db.Run("DELETE FROM placements WHERE buildingId = ?", call.ids[0]);
  return Done();
}

Response PlacementsOfUser(const Call& call) {
  std::vector<VornVoxelPublishingData> records;
  for (const Row& placement : call.db.All("SELECT p.*, buildingId AS voxelObjectDatumId FROM placements p "
                                          "JOIN buildings b ON b._id = buildingId WHERE ownerId = ? ORDER BY p.rowid",
                                          call.ids[0])) {
    // The columns fill the record first; the pose lies in a JSON column of its own and is then
    // read into the same record.
    ReadJson(placement.json["pose"], records.emplace_back(placement.As<VornVoxelPublishingData>()));
  }
  return records;
}

}  // namespace

void AddLandRoutes(Router& router) {
  router.Post("/api/v2/block-information/{}/rent", Rent).ForUsers();
  router.Post("/api/v2/block-information/{}/refund", Refund).ForUsers();
  router.Get("/api/v2/block-information/{}/rentalship-status", RentalStatus);
  router.Get("/api/v2/user/{}/block-information-rentalships", RentalsOfUser);
  router.Post("/api/v2/voxel-object-datum/{}/publish", Publish).ForUsers();
  router.Delete("/api/v2/voxel-object-datum/{}/publish", Unpublish).ForUsers();
  router.Get("/api/v2/user/{}/voxel-object-data/published-status", PlacementsOfUser);
}

}  // namespace vorn
