/*
 * Keeps the players' pets: adopting, listing, naming, caring for them and choosing the active one.
 * Handlers for a single pet take its id through OwnId, which refuses foreign and unknown pets
 * alike before the update runs. Single pets and lists travel inside "result".
 */
#include "backend/records/pet.h"
#include "server/api/api.h"

namespace vorn {
namespace {

constexpr int kFullAffection = 100;

/// The route's pet, which has to be the caller's.
std::string OwnId(const Call& call) {
  return Found(call.db.First("SELECT _id FROM pets WHERE _id = ? AND userId = ?", call.ids[0], call.userId), "pet")
      .Text("_id");
}

// Having no pet is a normal answer here: the reply is {"result": null} and not a refusal.
Response One(const std::optional<Row>& pet) { return pet ? Result(pet->As<VornAIPetData>()) : Result(Json()); }

Response Adopt(const Call& call) {
  const std::string productId = call.form.Text("productId");
  Found(call.db.First("SELECT 1 FROM products WHERE _id = ? AND type = 'pet'", productId), "kind of pet");
  // One pet of each kind per player; a second kind is welcome.
  Require(!call.db.First("SELECT 1 FROM pets WHERE userId = ? AND productId = ?", call.userId, productId),
          Status::Conflict, "The caller has such a pet already");
  const std::string id = NewId("pe");
  // The values follow the table's column order. A new pet starts with full affection and inactive.
  call.db.Run("INSERT INTO pets VALUES (?, ?, ?, ?, ?, 0, ?)", id, call.userId, productId, call.form.Name("name"),
              kFullAffection, Timestamp());
  // Read back so that the reply shows the row as it was stored.
  return One(call.db.First("SELECT * FROM pets WHERE _id = ?", id));
}

Response All(const Call& call) {
  return Result(RowsAs<VornAIPetData>(call.db.All("SELECT * FROM pets WHERE userId = ? ORDER BY rowid", call.userId)));
}

Response Active(const Call& call) {
  return One(call.db.First("SELECT * FROM pets WHERE userId = ? AND active", call.userId));
}

Response SetName(const Call& call) {
  call.db.Run("UPDATE pets SET name = ? WHERE _id = ?", call.form.Name("data"), OwnId(call));
  return Done();
}

Response SetStatus(const Call& call) {
  // Values out of range are bent and not refused: 130 is stored as 100 and -5 as 0. The time is
  // renewed even if the value stays the same.
  call.db.Run("UPDATE pets SET status = ?, lastStatusUpdatedAt = ? WHERE _id = ?",
              std::clamp(call.form.Integer("data"), 0, kFullAffection), Timestamp(), OwnId(call));
  return Done();
}

Response SetActive(const Call& call) {
  if (call.form.OneOf("data", {"true", "false"}) == "true") {
    // One statement switches the chosen pet on and the others off, as the comparison gives 1 for
    // its id and 0 for the rest. Choosing the second of three pets leaves 0, 1, 0, so Active has a
    // single pet to find.
    call.db.Run("UPDATE pets SET active = (_id = ?) WHERE userId = ?", OwnId(call), call.userId);
  } else {
    // Switches off this pet alone; if another one is active, it stays so.
    call.db.Run("UPDATE pets SET active = 0 WHERE _id = ?", OwnId(call));
  }
  return Done();
}

}  // namespace

void AddPetRoutes(Router& router) {
  router.Post("/api/v2/user/my-pet", Adopt).ForUsers();
  router.Get("/api/v2/user/my-pet", All).ForUsers();
  router.Get("/api/v2/user/my-pet/active", Active).ForUsers();
  router.Post("/api/v2/user/my-pet/{}/name", SetName).ForUsers();
  router.Post("/api/v2/user/my-pet/{}/status", SetStatus).ForUsers();
  router.Post("/api/v2/user/my-pet/{}/active", SetActive).ForUsers();
}

}  // namespace vorn
