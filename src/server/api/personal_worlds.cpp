/*
 * Lets players show, decorate, visit and like personal worlds. Reads go through `worldCards`,
 * which also supplies the like count, while changes go to `worlds`, `worldSlots` and `worldLikes`.
 * The settings handlers find the world by the caller's userId and never by an id from the request,
 * so they can touch no other player's world; they end in Changed, which renews updated_at. Visits
 * and likes take an id from the route and pass through VisibleWorld, and neither renews that time.
 */
#include "backend/records/my_world.h"
#include "server/api/api.h"
#include "server/store/buildings.h"
#include "server/store/pose.h"
#include "server/store/stored_files.h"
#include "server/store/users.h"

namespace vorn {
namespace {

// Also bounds the work of Page, since RecordOf runs several queries for each world it lists.
constexpr int kMaxPerPage = 100;

Row OwnWorld(const Call& call) {
  return Found(call.db.First("SELECT * FROM worldCards WHERE userId = ?", call.userId), "world");
}

/// The route's world. To others, a private one does not exist.
Row VisibleWorld(const Call& call) {
  return Found(call.db.First("SELECT * FROM worldCards WHERE _id = ? AND (status = 'public' OR userId = ?)",
                             call.ids[0], call.userId),
               "world");
}

// Builds the reply for one world as the caller may see it: the same row gives different userLiked
// and e-mail values to different callers.
MyWorldData RecordOf(const Call& call, const Row& row) {
  Database& db = call.db;
  auto world = row.As<MyWorldData>();
  world.likes = world.likeCount;
  world.userLiked =
      db.First("SELECT 1 FROM worldLikes WHERE worldId = ? AND userId = ?", world._id, call.userId).has_value();
  // The address is set only when a picture is stored, so the client is not sent to a missing file.
  if (HasFile(db, world._id, file_kind::kWorldThumbnail)) {
    world.thumbnail = fmt::format("{}/api/v2/my-world/{}/thumbnail", call.request.origin, world._id);
  }
  world.user = UserById(db, world.userId).As<UserData>();
  world.user->UserProfilePic = ProfilePictureOf(call, world.userId);
  // Only the owner gets the e-mail address. This has to follow the line that fills the user, or
  // the address would come back.
  if (world.userId != call.userId) world.user->email.clear();
  for (const Row& slot : db.All("SELECT * FROM worldSlots WHERE myWorldId = ? ORDER BY rowid", world._id)) {
    // The slot goes into the list first, and its pose is then read from the JSON column into that
    // same element.
    ReadJson(slot.json["pose"], world.myWorldVoxel.emplace_back(slot.As<MyWorldVoxel>()));
  }
  return world;
}

Response Own(const Call& call) { return Result(RecordOf(call, OwnWorld(call))); }

Response ById(const Call& call) { return Result(RecordOf(call, VisibleWorld(call))); }

Response Page(const Call& call) {
  // A count without grouping yields one row even for an empty table, so the result can be
  // dereferenced unchecked.
  const Row count = *call.db.First("SELECT count(*) AS total FROM worldCards WHERE status = 'public'");
  auto page = count.As<MyWorldAllData>();
  page.page = call.query.Integer("page", 1);
  page.perPage = call.query.Integer("limit", 1, kMaxPerPage);
  // Rounds up: 101 worlds at 100 a page give (101 + 99) / 100 = 2 pages. With no worlds the
  // division gives 0, and the last page is still 1.
  page.lastPage = std::max(1, (page.total + page.perPage - 1) / page.perPage);
  // For 'newest' the CASE matches nothing and is null for every row, so created alone decides. For
  // the other two orders it settles ties.
  for (const Row& world : call.db.All("SELECT * FROM worldCards WHERE status = 'public' "
                                      "ORDER BY CASE ? WHEN 'like' THEN likeCount WHEN 'visit' THEN visits END DESC, "
                                      "created DESC LIMIT ? OFFSET ?",
                                      call.query.OneOf("order", {"newest", "like", "visit"}), page.perPage,
                                      int64_t{page.page - 1} * page.perPage)) {
    page.data.push_back(RecordOf(call, world));
  }
  return Result(page);
}

/// Marks the caller's world as changed, and answers.
Response Changed(const Call& call) {
  call.db.Run("UPDATE worlds SET updated_at = ? WHERE userId = ?", Timestamp(), call.userId);
  return Done();
}

Response SetType(const Call& call) {
  call.db.Run("UPDATE worlds SET type = ? WHERE userId = ?", call.form.OneOf("type", {"outdoor", "indoor"}),
              call.userId);
  return Changed(call);
}

Response SetTitle(const Call& call) {
  call.db.Run("UPDATE worlds SET title = ? WHERE userId = ?", call.form.Text("title"), call.userId);
  return Changed(call);
}

/// Type and theme arrive in separate requests, so a theme is not held against the type of the moment.
Response SetTheme(const Call& call) {
  call.db.Run("UPDATE worlds SET themeIndex = ? WHERE userId = ?",
              call.form.Integer("themeIndex", 0, kMyWorldThemeCount - 1), call.userId);
  return Changed(call);
}

Response SetStatus(const Call& call) {
  call.db.Run("UPDATE worlds SET status = ? WHERE userId = ?", call.form.OneOf("status", {"public", "private"}),
              call.userId);
  return Changed(call);
}

Response SetThumbnail(const Call& call) {
  // Files are kept by the world's id, so the world has to be looked up here, unlike in the other
  // settings.
  PutFile(call.db, OwnWorld(call).Text("_id"), file_kind::kWorldThumbnail, call.form.File("thumbnail"));
  return Changed(call);
}

// Shared by filling and emptying. A null buildingId clears the slot and skips the ownership check,
// as there is no building to own.
Response SetSlot(const Call& call, const std::optional<std::string>& buildingId, const BuildingPose& pose) {
  if (buildingId) OwnBuilding(call.db, *buildingId, call.userId);
  // The update matches the slot only within the caller's own world. RETURNING then shows whether a
  // row was hit: a foreign or unknown slot gives none and is refused.
  Found(call.db.First("UPDATE worldSlots SET voxelObjectDatumId = ?, pose = ?, updated_at = ? "
                      "WHERE _id = ? AND myWorldId = ? RETURNING _id",
                      buildingId, ToJson(pose), Timestamp(), call.ids[0], OwnWorld(call).Text("_id")),
        "slot");
  return Changed(call);
}

Response FillSlot(const Call& call) {
  const Json body = call.Body();
  std::optional<std::string> buildingId;
  ReadJson(body["voxelObjectDatumId"], buildingId);
  if (buildingId == "") buildingId.reset();
  // When no id is left, the slot is emptied but still stores the pose from the body, whereas
  // EmptySlot resets the pose as well.
  return SetSlot(call, buildingId, BuildingPose::From(body));
}

Response EmptySlot(const Call& call) { return SetSlot(call, std::nullopt, {}); }

Response Visit(const Call& call) {
  // The owner's own visits are not counted, though they succeed.
  call.db.Run("UPDATE worlds SET visits = visits + 1 WHERE _id = ? AND userId != ?", VisibleWorld(call).Text("_id"),
              call.userId);
  return Done();
}

Response ToggleLike(const Call& call) {
  const std::string id = VisibleWorld(call).Text("_id");
  // Deleting first tells whether a like was there: one request likes, the next takes it back. No
  // separate read is needed, and a player has at most one like per world this way.
  if (!call.db.First("DELETE FROM worldLikes WHERE worldId = ? AND userId = ? RETURNING 1", id, call.userId)) {
    call.db.Run("INSERT INTO worldLikes VALUES (?, ?)", id, call.userId);
  }
  return Done();
}

}  // namespace

void AddPersonalWorldRoutes(Router& router) {
  const std::string world = "/api/v2/user/my-world";
  router.Get(world, Own).ForUsers();
  router.Get(world + "/{}", ById).ForUsers();
  router.Post(world + "/type", SetType).ForUsers();
  router.Post(world + "/title", SetTitle).ForUsers();
  router.Post(world + "/theme", SetTheme).ForUsers();
  router.Post(world + "/status", SetStatus).ForUsers();
  router.Post(world + "/thumbnail", SetThumbnail).ForUsers().WithUploads();
  router.Post(world + "/{}/visit", Visit).ForUsers();
  router.Post(world + "/{}/like", ToggleLike).ForUsers();
  router.Post("/api/v2/user/my-world-voxel/{}", FillSlot).ForUsers();
  router.Delete("/api/v2/user/my-world-voxel/{}", EmptySlot).ForUsers();
  router.Get("/api/v2/page/my-account/my-world", Own).ForUsers();
  router.Get("/api/v2/page/my-account/all-my-world", Page).ForUsers();
  router.Get("/api/v2/my-world/{}/thumbnail", ServeFile(file_kind::kWorldThumbnail));
}

}  // namespace vorn
