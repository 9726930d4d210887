/*
 * Runs the shop: catalogue, purchases, grants, refunds, and the administrators' products and
 * discounts. What a player owns is a row of `properties` with a count and the coin and cash paid
 * for it; AddUnits is the way in and RemoveUnits the way out. Rows are emptied and not deleted, so
 * readers have to ask for count > 0. Payments go through the wallet in the same transaction as the
 * change to the property.
 */
#include "backend/records/product.h"
#include "platform/storage/utf8.h"
#include "server/api/api.h"
#include "server/store/users.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

constexpr int kMaxUnitsAtOnce = 1000;
constexpr size_t kMaxProductText = 4096;
/// Prices below 0 are not for sale: -1 is given as a reward, -2 is given and kept out of the shop.
constexpr int kLowestPrice = -2;

/// Food, and event items that do not expire, may be owned many times; anything else once at a time.
bool OwnedOnce(const Row& product) {
  const std::string type = product.Text("type");
  // An event item with 0 active hours does not expire and may pile up; one with 24 is owned once
  // at a time.
  return type != "petItem" && !(type == "eventItem" && product.Integer("activeHours") == 0);
}

Row ProductById(Database& db, std::string_view id) {
  // Retired products count as unknown here, so they can be neither bought, granted, gifted nor
  // discounted.
  return Found(db.First("SELECT * FROM products WHERE _id = ? AND NOT retired", id), "product");
}

// The lowest discount that runs now and applies to a single unit, but never more than the listed
// price. Listed at 500 with discounts of 400 and 450, the product costs 400; with a lone discount
// of 600 it stays at 500.
int64_t PriceOfOne(Database& db, const Row& product) {
  // min() yields a row even when no discount fits, with a null price, so the dereference is sound
  // and Has tells the cases apart. A discount starts at its startedAt and is over exactly at its
  // endedAt; a null leaves that side open.
  const Row best = *db.First(
      "SELECT min(discountedVornCoin) AS price FROM discounts WHERE productId = ?1 AND minQuantity <= 1 "
      "AND (startedAt IS NULL OR startedAt <= ?2) AND (endedAt IS NULL OR endedAt > ?2)",
      product.Text("_id"), Timestamp());
  const int64_t listed = product.Integer("vornCoin");
  return best.Has("price") ? std::min(best.Integer("price"), listed) : listed;
}

// What a purchase leaves on the property. The default is a gift: nothing paid and no transaction.
struct Payment {
  Money amount;
  std::optional<std::string> transactionId;
};

/// Gives the properties that it touched, each with the units added as its `count`.
std::vector<VornProductProperty> AddUnits(Database& db, std::string_view userId, const Row& product, int units,
                                          const Payment& payment = {}) {
  const auto add = [&](const std::string& id, int count) {
    // Inserts a new id or tops up an existing one. The right-hand sides see the old row, so
    // startedAt restarts only if the stack was empty before. Paid amounts add up, while
    // transactionId is that of the latest addition.
    auto property = db.First(
                          "INSERT INTO properties VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO UPDATE SET "
                          "transactionId = ?4, startedAt = iif(count = 0, ?5, startedAt), count = count + ?6, "
                          "paidCoin = paidCoin + ?7, paidCash = paidCash + ?8 RETURNING *",
                          id, userId, product.Text("_id"), payment.transactionId, Timestamp(), count,
                          payment.amount.coin, payment.amount.cash)
                        ->As<VornProductProperty>();
    // The reply tells what was added and not the total: 2 units on top of 3 store 5 and return 2.
    property.count = count;
    return property;
  };
  if (product.Flag("allowStack")) {
    // Emptied stacks are found as well and filled again, so a player keeps a single row for each
    // stackable product.
    const auto stack =
        db.First("SELECT _id FROM properties WHERE userId = ? AND productId = ?", userId, product.Text("_id"));
    return {add(stack ? stack->Text("_id") : NewId("pp"), units)};
  }
  std::vector<VornProductProperty> added;
  added.reserve(units);
  // Each unit gets a row of its own, and each row would record the whole payment. A call with a
  // payment must therefore pass one unit, as Purchase does.
  for (int i = 0; i < units; ++i) added.push_back(add(NewId("pp"), 1));
  return added;
}

/// Each unit takes its share of what was paid along, so that a refund covers only what is left.
void RemoveUnits(Database& db, const Row& property, int64_t units) {
  // Needs a count above 0, which OwnProperty ensures, and no more units than there are. Of 4 units
  // bought for 100 coin, dropping one leaves 3 and 75; dropping another leaves 2 and 50. All the
  // expressions use the old count, whatever their order.
  db.Run(
      "UPDATE properties SET paidCoin = paidCoin * (count - ?1) / count, paidCash = paidCash * (count - ?1) / count, "
      "count = count - ?1 WHERE _id = ?2",
      units, property.Text("_id"));
}

// Emptied rows do not count as owned, so a repeated drop or refund of the last unit is refused.
Row OwnProperty(const Call& call) {
  return Found(
      call.db.First("SELECT * FROM properties WHERE _id = ? AND userId = ? AND count > 0", call.ids[0], call.userId),
      "property");
}

Response PropertiesOf(Database& db, std::string_view userId) {
  return VornProductPropertys{RowsAs<VornProductProperty>(
      db.All("SELECT * FROM properties WHERE userId = ? AND count > 0 ORDER BY rowid", userId))};
}

Response Catalogue(const Call& call) {
  return VornProducts{RowsAs<VornProduct>(
      call.db.All("SELECT * FROM products WHERE NOT retired AND ?1 IN ('', type) AND ?2 IN ('', name) ORDER BY rowid",
                  call.query.OptionalText("type"), call.query.OptionalText("name")))};
}

Response Product(const Call& call) { return ProductById(call.db, call.ids[0]).As<VornProduct>(); }

Response Purchase(const Call& call) {
  const Row product = ProductById(call.db, call.ids[0]);
  Require(product.Integer("vornCoin") >= 0, Status::Forbidden, "The product is not for sale");
  // Only units still held stand in the way; after a drop or refund the product can be bought
  // again.
  Require(!OwnedOnce(product) ||
              !call.db.First("SELECT _id FROM properties WHERE userId = ? AND productId = ? AND count > 0", call.userId,
                             product.Text("_id")),
          Status::Conflict, "The product is owned already");
  const int64_t price = PriceOfOne(call.db, product);
  // Coin is spent first and cash covers the rest: a price of 300 with 120 coin at hand takes 120
  // coin and 180 cash.
  const int64_t coin = std::min(price, UserById(call.db, call.userId).Integer("vornCoin"));
  const Money amount{coin, price - coin};
  return VornProductPropertys{
      AddUnits(call.db, call.userId, product, 1, {amount, Debit(call.db, call.userId, amount, "purchase")})};
}

/// The game hands out its own rewards, so players may grant products, but to themselves only.
Response Grant(const Call& call) {
  Require(EqualsIgnoringCase(call.form.Text("email"), UserById(call.db, call.userId).Text("email")), Status::Forbidden,
          "The e-mail is somebody else's");
  // No payment is passed, so a later refund of these units pays nothing for them. The reply is a
  // bare list, without the wrapper that Purchase uses.
  return AddUnits(call.db, call.userId, ProductById(call.db, call.form.Text("productId")),
                  call.form.Integer("count", 1, kMaxUnitsAtOnce));
}

Response Gift(const Call& call) {
  return AddUnits(call.db, UserByEmail(call.db, call.form.Text("email")).Text("_id"),
                  ProductById(call.db, call.form.Text("productId")), 1);
}

Response DropAll(const Call& call) {
  const Row property = OwnProperty(call);
  RemoveUnits(call.db, property, property.Integer("count"));
  return Done();
}

Response DropOne(const Call& call) {
  const Row property = OwnProperty(call);
  // The address names both property and product, and the two have to belong together.
  Require(property.Text("productId") == call.ids[1], Status::NotFound, "The property is of another product");
  RemoveUnits(call.db, property, 1);
  return Done();
}

Response Refund(const Call& call) {
  const Row property = OwnProperty(call);
  // Covers the units still held, since RemoveUnits has already lowered the paid amounts for
  // dropped ones. The drop that follows sets both amounts to 0, so nothing can be paid back twice.
  Credit(call.db, call.userId, {property.Integer("paidCoin"), property.Integer("paidCash")}, "purchase refund");
  return DropAll(call);
}

Response OwnProperties(const Call& call) { return PropertiesOf(call.db, call.userId); }

Response PropertiesOfUser(const Call& call) { return PropertiesOf(call.db, call.ids[0]); }

Response AddProduct(const Call& call) {
  const Fields& form = call.form;
  const std::string id = NewId("pr");
  // The values follow the table's column order. The price may go down to -2, for products that are
  // not for sale.
  call.db.Run("INSERT INTO products VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)", id, form.Name("name"), form.Text("type"),
              Json::Parse(form.Text("value", kMaxProductText)), form.Integer("vornCoin", kLowestPrice),
              form.OptionalText("description", kMaxProductText), form.Integer("activeHours", 0));
  return ProductById(call.db, id).As<VornProduct>();
}

/// Its row stays, for those who own it.
Response RetireProduct(const Call& call) {
  // Retiring a product twice is refused, as ProductById no longer finds it.
  call.db.Run("UPDATE products SET retired = 1 WHERE _id = ?", ProductById(call.db, call.ids[0]).Text("_id"));
  return Done();
}

Response AddDiscount(const Call& call) {
  const auto discount = ParseJson<VornProductDiscount>(call.request.body);
  Require(discount.productId && discount.discountedVornCoin >= 0, Status::BadRequest, "The discount is malformed");
  // Looking the product up first keeps discounts from being stored for unknown or retired
  // products.
  call.db.Run("INSERT INTO discounts VALUES (?, ?, ?, ?, ?, ?)", NewId("di"),
              ProductById(call.db, *discount.productId).Text("_id"), discount.discountedVornCoin,
              StoredTime(discount.startedAt), StoredTime(discount.endedAt), discount.minQuantity);
  return Done();
}

Response EndDiscounts(const Call& call) {
  // Ends all discounts of the product, not just one: SQLite finishes the whole delete before it
  // hands out the first returned row. That row only shows that there was something to end.
  Found(call.db.First("DELETE FROM discounts WHERE productId = ? RETURNING _id", call.ids[0]), "discount");
  return Done();
}

}  // namespace

void AddShopRoutes(Router& router) {
  router.Get("/api/v2/products", Catalogue).ForUsers();
  router.Get("/api/v2/product/{}", Product).ForUsers();
  router.Post("/api/v2/product/{}/purchase", Purchase).ForUsers();
  router.Post("/api/v2/property/product", Grant).ForUsers();
  router.Delete("/api/v2/property/{}", Refund).ForUsers();
  router.Delete("/api/v2/property/{}/drop", DropAll).ForUsers();
  router.Delete("/api/v2/property/{}/product/{}/drop", DropOne).ForUsers();
  router.Get("/api/v2/my-account/properties/count", OwnProperties).ForUsers();
  router.Get("/api/v2/user/{}/properties", PropertiesOfUser).ForUsers();
  router.Post("/internal/leviticus/product", AddProduct).ForAdministrators();
  router.Delete("/internal/leviticus/product/{}", RetireProduct).ForAdministrators();
  router.Post("/internal/leviticus/product-discount", AddDiscount).ForAdministrators();
  router.Delete("/internal/leviticus/product-discount/{}", EndDiscounts).ForAdministrators();
  router.Post("/internal/leviticus/gift-for-user", Gift).ForAdministrators();
}

}  // namespace vorn
