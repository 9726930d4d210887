/*
 * Stores, lists and places the voxel buildings, and serves their files and likes. Most handlers
 * begin with OwnId or KnownId, which turn the route's id into that of a building the caller owns,
 * or of one that exists. Where such a call is an argument of a statement, it is evaluated first,
 * so a refusal comes before the statement runs. Lists read the buildingRecords view of the store
 * and pass through RecordOf, which joins the row with one of its two poses.
 */
#include "server/store/buildings.h"

#include "backend/records/voxel_object.h"
#include "server/api/api.h"
#include "server/store/stored_files.h"
#include "server/store/users.h"
#include "server/store/zones.h"

namespace vorn {
namespace {

/// `poseColumn` is "pose" for the building's own, or "placedPose" for how it stands in its section.
VornVoxelObjectData RecordOf(const Row& building, std::string_view poseColumn = "pose") {
  auto record = building.As<VornVoxelObjectData>();
  // The pose is a JSON column, read over the record that the plain columns have filled.
  ReadJson(building.json[poseColumn], record);
  record.approved = true;
  // A building counts as published while it stands in a section.
  record.published = building.Has("sectionId");
  return record;
}

Response ListOf(const std::vector<Row>& buildings, std::string_view poseColumn = "pose") {
  std::vector<VornVoxelObjectData> records;
  records.reserve(buildings.size());
  for (const Row& building : buildings) records.push_back(RecordOf(building, poseColumn));
  return records;
}

BuildingFiles FilesOf(const Fields& form) {
  return {form.File("originalData"), form.File("optimizedData"), form.File("thumbnail")};
}

/// The route's building, which has to be the caller's.
std::string OwnId(const Call& call) { return OwnBuilding(call.db, call.ids[0], call.userId).Text("_id"); }

std::string KnownId(const Call& call) { return BuildingById(call.db, call.ids[0]).Text("_id"); }

Response Upload(const Call& call) {
  return {AddBuilding(call.db, call.form.Text("name"), FilesOf(call.form), {call.userId}), Response::kText};
}

Response Update(const Call& call) {
  PutBuildingFiles(call.db, OwnId(call), FilesOf(call.form));
  return Done();
}

/// The schema takes its placement, offer, likes and history along, and empties the slots that hold it.
Response Delete(const Call& call) {
  // OwnId needs the building's row, so the files go first. The second statement can use the plain
  // id, because ownership is settled by then.
  call.db.Run("DELETE FROM files WHERE ownerId = ?", OwnId(call));
  call.db.Run("DELETE FROM buildings WHERE _id = ?", call.ids[0]);
  return Done();
}

/// An administrator may give any building a new export; anybody else only their own.
std::string ExportableId(const Call& call) {
  return UserById(call.db, call.userId).Text("type") == kAdminType ? KnownId(call) : OwnId(call);
}

// Both export routes store the same kind of file and differ only in the form field they read. The
// handler keeps a view of that name, so it has to outlive the router, as a literal does.
Handler UploadExport(std::string_view field) {
  return [field](const Call& call) {
    const std::string assetId = NewId("as");
    // Checks the caller's right to the building, so it has to stay ahead of the update, which uses
    // the plain id.
    PutFile(call.db, ExportableId(call), file_kind::kGlb, call.form.File(field));
    call.db.Run("UPDATE buildings SET babylonDataAssetId = ? WHERE _id = ?", assetId, call.ids[0]);
    return Response(assetId, Response::kText);
  };
}

Response AssignZone(const Call& call, std::string_view zoneId) {
  // The zone is looked up only to refuse an unknown one before the building is changed.
  Found(FindZone(call.db, zoneId), "zone");
  call.db.Run("UPDATE buildings SET zoneId = ? WHERE _id = ?", zoneId, OwnId(call));
  return Done();
}

Response AssignZoneByForm(const Call& call) { return AssignZone(call, call.form.Text("zone_id")); }

// The route carries two ids: the building first, then the zone.
Response Deploy(const Call& call) {
  call.db.Run("UPDATE buildings SET pose = ? WHERE _id = ?", ToJson(BuildingPose::From(call.Body())), OwnId(call));
  return AssignZone(call, call.ids[1]);
}

Response Record(const Call& call) { return RecordOf(BuildingById(call.db, call.ids[0])); }

// The original document goes to the owner only, while the mesh and the thumbnail are served
// without such a check.
Response Document(const Call& call) { return Response::Download(GetFile(call.db, OwnId(call), file_kind::kDocument)); }

Response ListByOwner(const Call& call) {
  return ListOf(
      call.db.All("SELECT * FROM buildingRecords WHERE ownerId = ? ORDER BY created", call.query.Text("ownerId")));
}

// Finds buildings assigned to the zone itself and those standing in one of its sections. ?1 is
// bound once and used twice, and a building that meets both conditions is listed once.
Response ListByZone(const Call& call) {
  return ListOf(call.db.All(
      "SELECT * FROM buildingRecords WHERE zoneId = ?1 OR sectionId IN (SELECT _id FROM sections WHERE zoneId = ?1) "
      "ORDER BY created",
      call.query.Text("zoneId")));
}

Response ListBySection(const Call& call) {
  // Called for its check alone; the row is not used.
  SectionById(call.db, call.ids[0]);
  return ListOf(call.db.All("SELECT * FROM buildingRecords WHERE sectionId = ? ORDER BY created", call.ids[0]),
                "placedPose");
}

Response IdsByOwner(const Call& call) {
  Json::Array ids;
  for (const Row& building : call.db.All("SELECT _id FROM buildings WHERE ownerId = ? ORDER BY rowid", call.ids[0])) {
    ids.push_back(building.json["_id"]);
  }
  return Json(ids);
}

/// A second like of one building, and an unlike of one that is not liked, are refused, so the card can say "already".
Response Like(const Call& call) {
  // SQLite returns a row only if one was inserted. An ignored duplicate returns none, and that is
  // how a second like is noticed.
  Require(call.db.First("INSERT OR IGNORE INTO buildingLikes VALUES (?, ?) RETURNING 1", KnownId(call), call.userId)
              .has_value(),
          Status::Conflict, "The caller likes the building already");
  return Done();
}

Response Unlike(const Call& call) {
  // RETURNING gives a row only if a like was deleted.
  Require(call.db
              .First("DELETE FROM buildingLikes WHERE buildingId = ? AND userId = ? RETURNING 1", KnownId(call),
                     call.userId)
              .has_value(),
          Status::Conflict, "The caller does not like the building");
  return Done();
}

Response Likes(const Call& call) {
  // An aggregate without GROUP BY gives one row even if nothing matches, so the result can be
  // dereferenced. max() of the comparison is 1 as soon as one of the likes is the caller's.
  const Row likes =
      *call.db.First("SELECT count(*) AS count, max(userId = ?) AS own FROM buildingLikes WHERE buildingId = ?",
                     call.userId, KnownId(call));
  return LikeCount{likes.As<LikeCount>().count, likes.Flag("own")};
}

Response LikesGiven(const Call& call) {
  return call.db.First("SELECT count(*) AS count FROM buildingLikes WHERE userId = ?", call.userId)->As<LikeCount>();
}

}  // namespace

void AddBuildingRoutes(Router& router) {
  router.Post("/api/v2/voxel-object-data", Upload).ForUsers().WithUploads();
  router.Get("/api/v2/voxel-object-data", ListByOwner);
  router.Get("/api/voxel-object-data", ListByZone);
  router.Get("/api/v2/section/{}/voxel-object-data", ListBySection);
  router.Get("/api/v2/user/{}/voxel-object-data/ids", IdsByOwner);
  router.Post("/api/v2/voxel-object-data/{}/assign-zone", AssignZoneByForm).ForUsers();
  router.Post("/api/voxel-object-data/{}/{}", Deploy).ForUsers();
  router.Get("/api/v2/my-account/liked-voxel-object-data", LikesGiven).ForUsers();

  const std::string building = "/api/v2/voxel-object-datum/{}";
  router.Get(building, Record);
  router.Post(building, Update).ForUsers().WithUploads();
  router.Delete(building, Delete).ForUsers();
  router.Get(building + "/original-data", Document).ForUsers();
  router.Get(building + "/optimized-data", ServeFile(file_kind::kMesh));
  router.Get(building + "/thumbnail", ServeFile(file_kind::kThumbnail));
  router.Post(building + "/glb", UploadExport("glb")).ForUsers().WithUploads();
  router.Post(building + "/babylon-data", UploadExport("babylonData")).ForUsers().WithUploads();
  router.Post(building + "/visit", Like).ForUsers();
  router.Post(building + "/unVisit", Unlike).ForUsers();
  router.Get(building + "/visitCount", Likes).ForUsers();
  router.Get(building + "/count", Likes).ForUsers();
}

}  // namespace vorn
