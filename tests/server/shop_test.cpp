/*
 * Exercises buying, granting, dropping, refunding and discounting products, and the daily reward,
 * through the HTTP interface. An operator adds products and Ann buys them; her coins and cash are
 * then compared with the welcome money less what she should have paid. The sums are exact, so a
 * charge or refund too many shows up at the end of a test. Wallet and properties belong to a fresh
 * player in each test.
 */
#include "backend/records/product.h"
#include "platform/storage/utf8.h"
#include "server/api_test.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shop : ApiTest {
  // Gives back the id of the new product. Numbers are sent as text, in the way a form would carry
  // them.
  std::string AddProduct(int64_t price, const char* type = "coupon", const char* activeHours = "0") const {
    return admin
        .Post("/internal/leviticus/product", {{"name", "Hat"},
                                              {"type", type},
                                              {"vornCoin", std::to_string(price)},
                                              {"activeHours", activeHours},
                                              {"value", "null"}})["_id"]
        .AsText();
  }
  Reply Buy(const std::string& product) const { return ann.Post("product/" + product + "/purchase"); }
  // Ann is the sender whatever email is given, so another address tests a grant to somebody else.
  Reply Grant(const std::string& product, const char* count, const char* email = "Ann@example.com") const {
    return ann.Post("property/product", {{"email", email}, {"productId", product}, {"count", count}});
  }
  Json::Array Owned(const char* key) const { return Column(ann.Get("my-account/properties/count")["data"], key); }

  /// The first that the game's product file has for sale.
  VornProductClient Stackable() const {
    // The file holds one JSON object to a line and is not a JSON document as a whole, so each line
    // is parsed by itself.
    const std::string file = stranger.Get("/StreamingAssets/productInfoAndroid.json").text;
    for (const std::string_view line : Split(Trim(file), '\n')) {
      const auto product = ParseJson<VornProductClient>(line);
      if (product.allowStack && product.vornCoin > 0) return product;
    }
    throw std::runtime_error("The catalogue has no stackable product");
  }

  Visitor ann = NewPlayer("Ann");
};

TEST_F(Shop, APurchaseTakesCoinThenCashOrNothing) {
  // One more than coin and cash together, so not even both purses can pay, and neither may be
  // touched.
  EXPECT_EQ(Buy(AddProduct(kWelcomeMoney.coin + kWelcomeMoney.cash + 1)).status, 402);
  EXPECT_EQ(Buy(AddProduct(-1)).status, 403);
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin);
  EXPECT_THAT(Owned("_id"), IsEmpty());

  // Ten more than her coins: the coins go down to 0 and the remaining 10 come from the cash.
  const Json property = Buy(AddProduct(kWelcomeMoney.coin + 10))["data"].AsArray().at(0);
  EXPECT_THAT(property["startedAt"].AsText(), testing::MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{3}Z"));
  EXPECT_EQ(ann.Coins(), 0);
  EXPECT_EQ(ann.Cash(), kWelcomeMoney.cash - 10);

  const std::string path = "property/" + property["_id"].AsText();
  EXPECT_EQ(NewPlayer("Bob").Delete(path).status, 404);
  EXPECT_EQ(ann.Delete(path).status, 200);
  EXPECT_EQ(ann.Delete(path).status, 404);
  // The refund goes back to where it came from: the coins in full and the 10 to the cash, and not
  // the whole sum to one purse.
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin);
  EXPECT_EQ(ann.Cash(), kWelcomeMoney.cash);
}

TEST_F(Shop, AStackKeepsItsIdAndRefundsOnlyWhatIsLeft) {
  const VornProductClient food = Stackable();
  const Json id = Grant(food.productId, "3").Items().at(0)["_id"];
  // The reply counts only the 2 that were added, while the stack itself now holds 3 + 2 = 5.
  EXPECT_THAT(Column(Grant(food.productId, "2").json, "count"), ElementsAre(2));
  const std::string path = "property/" + id.AsText();
  // This path drops a single unit, which leaves 4; the shorter one below drops the rest.
  ann.Delete(path + "/product/" + food.productId + "/drop");
  EXPECT_THAT(Owned("count"), ElementsAre(4));
  ann.Delete(path + "/drop");
  EXPECT_THAT(Owned("count"), IsEmpty());

  for (int i = 0; i < 2; ++i) EXPECT_THAT(Column(Buy(food.productId)["data"], "count"), ElementsAre(1));
  // The emptied stack is taken up again under its old id rather than replaced by a new one.
  EXPECT_THAT(Owned("_id"), ElementsAre(id));
  ann.Delete(path + "/product/" + food.productId + "/drop");
  ann.Delete(path);
  // Two were bought and one dropped without a refund, so deleting the property pays back one and
  // the price of the other is lost.
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin - food.vornCoin);
}

TEST_F(Shop, OtherProductsAreAPropertyAUnitAndGoToTheCallerOnly) {
  const std::string hat = AddProduct(10);
  NewPlayer("Bob");
  EXPECT_EQ(Grant(hat, "1", "Bob@example.com").status, 403);
  EXPECT_EQ(Grant(hat, "-1").status, 400);
  Grant(hat, "2");
  admin.Post("/internal/leviticus/gift-for-user", {{"email", "Ann@example.com"}, {"productId", hat}});
  // Two from the grant and one from the gift, each a property of its own with a count of 1.
  EXPECT_THAT(Owned("count"), ElementsAre(1, 1, 1));
  EXPECT_THAT(Column(ann.Get("products?name=Hat")["data"], "_id"), ElementsAre(hat));
  admin.Delete("/internal/leviticus/product/" + hat);
  EXPECT_EQ(Buy(hat).status, 404);
}

TEST_F(Shop, NoNegativePriceIsForSaleAndWhatIsOwnedOnceIsNotSoldTwice) {
  for (const int price : {-1, -2}) EXPECT_EQ(Buy(AddProduct(price)).status, 403) << price;
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin);
  struct Case {
    const char* type;
    const char* activeHours;
    int second;
  };
  // Whether a second purchase is refused depends on the type, and for eventItem also on the active
  // hours: with 72 it is refused, with 0 it goes through.
  for (const Case& kind : {Case{"coupon", "0", 409}, Case{"originAvatar", "0", 409}, Case{"eventItem", "72", 409},
                           Case{"eventItem", "0", 200}, Case{"petItem", "0", 200}}) {
    SCOPED_TRACE(kind.type);
    const std::string product = AddProduct(10, kind.type, kind.activeHours);
    EXPECT_EQ(Buy(product).status, 200);
    EXPECT_EQ(Buy(product).status, kind.second);
    if (kind.second != 200) {
      // Dropping gives no money back but clears the way for buying again. The newest property is
      // the last one.
      ann.Delete("property/" + Owned("_id").back().AsText() + "/drop");
      EXPECT_EQ(Buy(product).status, 200) << "once given up, it may be bought again";
    }
  }
  // Ten purchases went through at 10 each: two of each of the five kinds, where a refused second
  // one was made good after the drop.
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin - 10 * 10);
}

TEST_F(Shop, ADiscountHoldsInItsTimeOnly) {
  // A petItem may be bought repeatedly, which the two purchases below need.
  const std::string hat = AddProduct(100, "petItem");
  // The first has ended and the second has not begun. The first three are cheaper than the valid
  // one at 60, so taking one of them by mistake would change the sum.
  for (const VornProductDiscount& discount :
       {VornProductDiscount{{}, hat, 1, {}, "2001-01-01"}, VornProductDiscount{{}, hat, 2, "2999-01-01"},
        VornProductDiscount{{}, hat, 3, {}, {}, 2}, VornProductDiscount{{}, hat, 60, "2001-01-01"}}) {
    EXPECT_EQ(admin.PostJson("/internal/leviticus/product-discount", ToJson(discount)).status, 200);
  }
  Buy(hat);
  admin.Delete("/internal/leviticus/product-discount/" + hat);
  Buy(hat);
  // 60 with the discount and 100 after it was deleted.
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin - 160);
}

TEST_F(Shop, AttendancePaysOnceADayAndStartsOver) {
  const std::string plan = "my-account/daily-reward-plan/";
  admin.PostJson("/internal/leviticus/daily-reward-plan",
                 Json::Parse(R"({"rewards": [{"type": "vornCoin", "value": 1}, {"type": "vornCoin", "value": 10}]})"));
  Database db(server.DatabaseFile());
  int day = 0;
  // The plan has two rewards, 1 and 10. The coins earned grow to 1, 11 and 12, and on the third
  // day the plan starts over, so the marks fall back from 2 to 1.
  for (const auto [earned, marks] : {std::pair(1, 1u), {11, 2}, {12, 1}}) {
    EXPECT_EQ(ann.Get(plan + "today")["hasClaimedToday"], false);
    EXPECT_EQ(ann.Post(plan + "claim").status, 200);
    EXPECT_EQ(ann.Post(plan + "claim").status, 409);
    EXPECT_EQ(ann.Get(plan + "today")["hasClaimedToday"], true);
    EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin + earned);
    EXPECT_EQ(ann.Get(plan + "achieved")["data"].AsArray().size(), marks);
    // Moves the claim just made into the past, so that today is open again without waiting for a
    // day. Claims already moved are from 2001 and do not match, and the rising day keeps them in
    // order.
    db.Run("UPDATE claims SET day = ? WHERE day > '2002'", fmt::format("2001-01-0{}", ++day));
  }
}

}  // namespace
}  // namespace vorn
