/*
 * Lets owners offer their buildings for coins and others buy them. An offer is a row that names
 * the building, the seller and the price; OpenOffers lists these rows and Buy settles one of them.
 * Offer and Withdraw take the building's id from the route and check its owner first, whereas Buy
 * takes the offer's id.
 */
#include "backend/records/estate.h"
#include "server/api/api.h"
#include "server/store/buildings.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

constexpr int kMaxPrice = 100'000'000;
/// For an offer that names none.
constexpr int kUsualPrice = 10'000;

PlacedDeal RecordOf(const Row& offer) {
  auto deal = offer.As<PlacedDeal>();
  // The asking price is reported as the original price too.
  deal.originalVornCoin = deal.vornCoin;
  return deal;
}

Response Offer(const Call& call) {
  OwnBuilding(call.db, call.ids[0], call.userId);
  // A price that was sent has to lie in 0 to kMaxPrice; the usual price applies only if the field
  // is missing.
  const int price = call.form.Find("vornCoin") ? call.form.Integer("vornCoin", 0, kMaxPrice) : kUsualPrice;
  return RecordOf(OfferBuilding(call.db, call.ids[0], price, call.form.OptionalText("customMessage")));
}

Response Withdraw(const Call& call) {
  OwnBuilding(call.db, call.ids[0], call.userId);
  // An offer that does not exist returns no row, so Found refuses the request instead of reporting
  // success.
  Found(call.db.First("DELETE FROM offers WHERE voxelObjectDatumId = ? RETURNING _id", call.ids[0]), "offer");
  return Done();
}

Response HighestPrice(const Call& call) {
  BuildingById(call.db, call.ids[0]);
  // The same limit that Offer enforces, whichever building is asked about.
  return MaxPrice{kMaxPrice};
}

/// The game reads one page only, so that page holds them all.
Response OpenOffers(const Call& call) {
  PlacedDealList list{.lastPage = 1, .page = 1};
  for (const Row& offer : call.db.All("SELECT * FROM offers ORDER BY rowid")) list.data.push_back(RecordOf(offer));
  // Page size and total are both the number of offers, which fits the single page.
  list.total = list.perPage = static_cast<int32_t>(list.data.size());
  return list;
}

Response Buy(const Call& call) {
  const PlacedDeal deal = RecordOf(Found(call.db.First("SELECT * FROM offers WHERE _id = ?", call.ids[0]), "offer"));
  Require(deal.sellerId != call.userId, Status::Conflict, "The building is the caller's own");
  const std::string transactionId = Debit(call.db, call.userId, {.coin = deal.vornCoin}, "building bought");
  Credit(call.db, deal.sellerId, {.coin = deal.vornCoin}, "building sold");
  // The id of the buyer's payment goes into the new ownership, together with the price.
  return ChangeOwner(call.db, deal.voxelObjectDatumId, {call.userId, deal.vornCoin, transactionId})
      .As<DealInformation>();
}

Response History(const Call& call) {
  BuildingById(call.db, call.ids[0]);
  // The columns are renamed to suit Ownership, and the join supplies each owner's name. Rows come
  // in the order in which they were added.
  return OwnershipHistory{
      RowsAs<Ownership>(call.db.All("SELECT o.vornCoin, startedAt, ownerId AS userId, username FROM ownerships o "
                                    "JOIN users u ON u._id = ownerId WHERE voxelObjectDatumId = ? ORDER BY o.rowid",
                                    call.ids[0]))};
}

}  // namespace

void AddDealRoutes(Router& router) {
  router.Post("/api/v2/voxel-object-datum/{}/place-deal", Offer).ForUsers();
  router.Delete("/api/v2/voxel-object-datum/{}/place-deal", Withdraw).ForUsers();
  router.Get("/api/v2/voxel-object-datum/{}/max-possible-price", HighestPrice).ForUsers();
  router.Get("/api/v2/voxel-object-datum/{}/ownership-history", History);
  router.Get("/api/v2/voxel-object-data-deals", OpenOffers);
  router.Post("/api/v2/voxel-object-data-deal/{}/deal", Buy).ForUsers();
}

}  // namespace vorn
