/*
 * Drives the inventory, its items and the shop against a listener that plays the back end. A test
 * sets replies by path, starts the components under test, acts, lets the pending work finish with
 * Settle, and then compares lists, counts, callbacks and the requests that went out. Catalogue
 * lines and owned properties are tied by the product id "p" plus the code, which the helpers write
 * the same way on both sides. The pet and vehicle keepers are static pointers that outlive a test,
 * so a test that sets them has to null them again.
 */
#include "backend/client_test.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "core/game_events.h"
#include "economy/inventory_window.h"
#include "economy/keepers.h"
#include "economy/shop_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/pointer.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds one catalogue line. The value goes in as raw JSON, so the caller must pass text that
// parses, while the type is put in quotes here. Doubled braces are fmt's escape for a literal
// brace. Code 9 gives productId "p9", name "n9" and name_eng "e9".
std::string Line(int32_t code, const std::string& type, const std::string& value, int price = 100, bool stack = false) {
  return fmt::format(R"({{"productId":"p{0}","productCode":{0},"type":"{1}","name":"n{0}","name_eng":"e{0}",)"
                     R"("value":{2},"vornCoin":{3},"allowStack":{4}}})",
                     code, type, value, price, stack);
}

// Repeats the code as the value's Key, because ReadProductValue refuses a value whose Key is not
// the product's code: the table below has Key 8 refused for code 7.
std::string Plain(int32_t code, const std::string& type, int price = 100, bool stack = false) {
  return Line(code, type, fmt::format(R"({{"Key":{},"Value":"x"}})", code), price, stack);
}

// The rows share product code 7. A row that reads also names the character and part expected from
// it, with eCnt standing for none.
TEST(ProductValue, TakesEachTypesShapeAndRefusesAnyOther) {
  struct Case {
    ItemType type;
    const char* value;
    bool reads;
    CharacterTypes character = CharacterTypes::eCnt;
    Parts part = Parts::eCnt;
  };
  // "ManBHair_A" yields both a character and a part, while "WomanB" names a whole character and
  // leaves the part at eCnt. The accepted avatar rows go as far as an inner Key of 6 and an inner
  // Value of 5; the refused ones hold a Value of 6 and Keys of 7 and -1. A dance needs a numeric
  // Key and a plain string, so "7" in quotes or a nested object is refused.
  const Case cases[] = {
      {ItemType::avatar, R"({"Key":7,"Value":{"Key":"ManBHair_A","Value":{"Key":1,"Value":0}}})", true,
       CharacterTypes::eManB, Parts::eHair},
      {ItemType::avatar, R"({"Key":7,"Value":{"Key":"WomanB","Value":{"Key":6,"Value":5}}})", true,
       CharacterTypes::eWomanB, Parts::eCnt},
      {ItemType::originAvatar, R"({"Key":7,"Value":{"Key":"VornKingMan","Value":22}})", true,
       CharacterTypes::eOneBodyKingJ},
      {ItemType::dance, R"({"Key":7,"Value":"danceSalsa"})", true},
      {ItemType::avatar, R"({"Key":7,"Value":{"Key":"Hair","Value":{"Key":1,"Value":6}}})", false},
      {ItemType::avatar, R"({"Key":7,"Value":{"Key":"Hair","Value":{"Key":7,"Value":0}}})", false},
      {ItemType::avatar, R"({"Key":7,"Value":{"Key":"Hair","Value":{"Key":-1,"Value":0}}})", false},
      {ItemType::originAvatar, R"({"Key":7,"Value":{"Key":"Vorn","Value":24}})", false},
      {ItemType::originAvatar, R"({"Key":7,"Value":"VornKingMan"})", false},
      {ItemType::dance, R"({"Key":8,"Value":"danceSalsa"})", false},
      {ItemType::dance, R"({"Key":"7","Value":"danceSalsa"})", false},
      {ItemType::dance, R"({"Key":7,"Value":{"Key":"a","Value":1}})", false},
      {ItemType::bag, R"([7,"x"])", false},
      {ItemType::bag, "null", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    const auto read = ReadProductValue(test.type, Json::Parse(test.value), 7);
    // Must be an ASSERT: if a row that should be refused were read, or the other way round, the
    // checks below would compare the wrong thing or dereference an empty optional.
    ASSERT_EQ(read.has_value(), test.reads);
    if (!read) continue;
    EXPECT_EQ(read->productCode, 7);
    EXPECT_EQ(read->characterType, test.character);
    EXPECT_EQ(read->part, test.part);
  }
}

TEST(EventItems, FoodRaisesTheMissionEventOncePerFoodItsNameHolds) {
  std::vector<std::string> targets;
  struct Listener : Tracked {
  } listener;
  // The handler writes into targets. Locals are destroyed in reverse order, so the listener goes
  // before the vector it fills.
  GameEvents::OnQuestUpdate.Connect(listener, [&](const std::string& type, int number, const std::string& target) {
    targets.push_back(fmt::format("{} {} {}", type, number, target));
  });
  // All three products have code 5 and differ in name alone, so the name decides. The first holds
  // the word for donut, the second donut and ice cream, the third neither: 1 + 2 + 0 gives the
  // three events expected.
  for (const char* name : {"딸기맛 도넛", "도넛 아이스크림", "점프점프"}) {
    auto product = ParseJson<VornProductClient>(Plain(5, "eventItem"));
    product.name = name;
    // The static cast checks nothing at run time; it relies on Make building a VornEventItem for
    // the type "eventItem".
    std::static_pointer_cast<VornEventItem>(VornItem::Make(product))->DailyQuestUpdate();
  }
  EXPECT_THAT(targets, ElementsAre("C 4 donut", "C 4 donut", "C 4 icecream"));
}

// Korean marks the object with 을 after a final consonant and 를 after a vowel. 넛 ends in a
// consonant and 프 in a vowel. Text that does not end in a Hangul syllable, such as a digit or a
// Latin letter, gets 을.
TEST(EventItems, TheObjectParticleFollowsTheLastSyllable) {
  EXPECT_EQ(VornEventItem::LastLetterCheck("도넛"), "도넛을");
  EXPECT_EQ(VornEventItem::LastLetterCheck("점프점프"), "점프점프를");
  EXPECT_EQ(VornEventItem::LastLetterCheck("Potion 2"), "Potion 2을");
  EXPECT_EQ(VornEventItem::LastLetterCheck("Jump"), "Jump을");
}

class Inventory : public ClientTest {
 protected:
  // Signing in happens before a test body runs, so the inventory's account requests are made as a
  // signed-in user.
  Inventory() { ActSignedIn(); }

  /// Starts an inventory on that catalogue and those owned properties, and waits for both.
  VornInventory& Load(const std::vector<std::string>& catalogue, const std::string& properties) {
    // The catalogue file holds one JSON object a line and is not itself a JSON array.
    std::string file;
    for (const std::string& line : catalogue) file += line + "\n";
    // Both replies are set before the inventory is made, because making it starts the load.
    listener.Answer("/StreamingAssets/productInfoAndroid.json", {.body = file});
    listener.Answer("/api/v2/my-account/properties/count", {.body = properties});
    VornInventory& inventory = Make<VornInventory>();
    // An EXPECT and not an ASSERT, since ASSERT returns without a value and this function returns
    // a reference.
    EXPECT_TRUE(StepUntil([&] { return inventory.initialized; }));
    Settle();
    // Throws away the requests the load made, so a test that counts requests afterwards sees its
    // own.
    listener.TakeRequests();
    return inventory;
  }

  static std::vector<int32_t> Codes(const std::vector<ItemPtr>& items) {
    std::vector<int32_t> codes;
    for (const ItemPtr& item : items) codes.push_back(item->ItemInfomation().productCode);
    return codes;
  }
  // Keeps the list's order, so position i here and position i in Codes are the same item.
  static std::vector<int32_t> Counts(const std::vector<ItemPtr>& items) {
    std::vector<int32_t> counts;
    for (const ItemPtr& item : items) counts.push_back(item->ItemInfomation().itemCount);
    return counts;
  }
  // Writes an owned property as the back end sends it. The id names this one property, while the
  // code leads to the product, so two ids may share a code.
  static std::string Property(const std::string& id, int32_t code, int count = 1,
                              const std::string& started = "2026-12-29T00:00:00.000Z") {
    return fmt::format(R"({{"_id":"{}","productId":"p{}","count":{},"startedAt":"{}"}})", id, code, count, started);
  }
  // Parses the same JSON text that Load would send, so a grant and a loaded property have the same
  // form.
  static VornProductProperty PropertyRecord(const std::string& id, int32_t code, int count = 1) {
    return ParseJson<VornProductProperty>(Property(id, code, count));
  }
};

TEST_F(Inventory, ListsFollowTheCatalogueBackwardsAndStacksGrowInPlace) {
  VornInventory& inventory =
      Load({Plain(1, "bag"), Plain(2, "bag"), Plain(3, "bag", 100, true), Plain(4, "petHouse"), Plain(5, "bag")},
           "{\"data\":[" + Property("a", 1) + "," + Property("c", 3, 4) + "," + Property("b", 2) + "," +
               Property("h", 4) + "," + Property("x", 99) + "]}");
  // Code 1 stands on the first of five lines and has index 5: the order runs from the end of the
  // catalogue.
  EXPECT_EQ(inventory.itemIndex.at(1), 5);
  // Code 4 is owned but is no bag, 5 is a bag but not owned, and 99 has no catalogue line, which
  // leaves 3, 2 and 1.
  EXPECT_THAT(Codes(inventory.GetItemList(ItemType::bag)), ElementsAre(3, 2, 1));
  EXPECT_THAT(Counts(inventory.GetItemList(ItemType::bag)), ElementsAre(4, 1, 1));

  // Three kinds of grant. Code 2 does not stack, so a second copy appears beside the first and
  // shows 1 although its count came as 0. Code 3 stacks, so 4 + 3 makes 7 in the same entry. Code
  // 5 is new and goes in front, where its late catalogue line puts it.
  inventory.AddProperty(PropertyRecord("b2", 2, 0));
  inventory.AddProperty(PropertyRecord("c", 3, 3));
  inventory.AddProperty(PropertyRecord("e", 5, 1));
  EXPECT_THAT(Codes(inventory.GetItemList(ItemType::bag)), ElementsAre(5, 3, 2, 2, 1));
  EXPECT_THAT(Counts(inventory.GetItemList(ItemType::bag)), ElementsAre(1, 7, 1, 1, 1));
  EXPECT_EQ(inventory.ItemCount(), 5u);
  // Records are kept one a grant: five loaded, the unknown 99 among them, plus three added make
  // eight, even though "c" is then there twice.
  EXPECT_EQ(inventory.AllProductPropertyList->data.size(), 8u);
  // A stack cannot grow past the largest count.
  inventory.AddProperty(PropertyRecord("c", 3, INT32_MAX));
  // 7 + INT32_MAX does not fit an int32_t, so the sum must stop at the limit and not wrap to a
  // negative count.
  EXPECT_THAT(Counts(inventory.GetItemList(ItemType::bag)), ElementsAre(1, INT32_MAX, 1, 1, 1));
}

TEST_F(Inventory, AUnitLeavesOnlyOnTheBackEndsYesAndItsPropertyByItsId) {
  VornInventory& inventory = Load({Plain(1, "bag", 100, true), Plain(2, "bag")},
                                  "{\"data\":[" + Property("s", 1, 2) + "," + Property("t", 2) + "]}");
  inventory.AddProperty(PropertyRecord("s", 1, 1));  // a stack's property is there once a grant
  // Code 1 comes first in the catalogue and so last in the list. The pointers are held here so
  // that an item can still be asked for its count, and thrown again, after it has left the
  // inventory.
  const ItemPtr stack = inventory.vornBags.back(), single = inventory.vornBags.front();
  ASSERT_EQ(stack->ItemInfomation().itemCount, 3);

  // A refused drop calls back with false and leaves both bags in place.
  listener.Answer("/api/v2/property/t/drop", {.status = 500});
  inventory.ThrowProductItem(single, probe);
  Settle();
  EXPECT_THAT(probe.calls, ElementsAre("false"));
  EXPECT_EQ(inventory.vornBags.size(), 2u);

  // Two units in flight at once; each reply takes one away, and the last takes the property.
  listener.Answer("/api/v2/property/s/product/p1/drop", {.body = "{}"});
  inventory.ThrowProductItem(stack, probe);
  inventory.ThrowProductItem(stack, probe);
  Settle();
  EXPECT_EQ(stack->ItemInfomation().itemCount, 1);
  inventory.ThrowProductItem(stack, probe);
  // The last unit goes to the address of the property itself, the one the unstacked bag used
  // above, because the whole property ends with it.
  listener.Answer("/api/v2/property/s/drop", {.body = "{}"});
  Settle();
  EXPECT_THAT(probe.calls, ElementsAre("false", "true", "true", "true"));
  EXPECT_THAT(Codes(inventory.GetItemList(ItemType::bag)), ElementsAre(2));
  // Two records carried the id "s", one from the load and one from the grant. Neither may remain,
  // or p1 would still count as owned.
  EXPECT_FALSE(inventory.OwnsProperty("p1"));
  EXPECT_TRUE(inventory.OwnsProperty("p2"));

  inventory.ThrowProductItem(stack, probe);
  Settle();
  EXPECT_EQ(probe.calls.size(), 4u) << "with no property, nothing is sent and nobody called";
}

TEST_F(Inventory, AGrantBeforeTheLoadWaitsForItUnlessTheLoadBroughtIt) {
  // Load is not used here, because the grants have to arrive between making the inventory and the
  // end of its load.
  listener.Answer("/StreamingAssets/productInfoAndroid.json", {.body = Plain(1, "bag") + "\n" + Plain(2, "bag")});
  listener.Answer("/api/v2/my-account/properties/count", {.body = "{\"data\":[" + Property("a", 1) + "]}"});
  VornInventory& inventory = Make<VornInventory>();
  // "a" is in the load's reply as well and must not be counted twice; "b" is known from the grant
  // alone and must not be lost. Until the load ends, neither shows.
  inventory.AddProperty(PropertyRecord("a", 1));
  inventory.AddProperty(PropertyRecord("b", 2));
  EXPECT_EQ(inventory.ItemCount(), 0u);
  ASSERT_TRUE(StepUntil([&] { return inventory.initialized; }));
  EXPECT_THAT(Codes(inventory.GetItemList(ItemType::bag)), ElementsAre(2, 1));
}

TEST_F(Inventory, ATimeLimitedPropertyGoesAfter72HoursCountedInUtcAndAnUnreadableDateKeepsIt) {
  const std::string limited = buildSettings.timeLimitedProductIds[0];
  // Gives the text of a moment that many hours ago, cut down to whole milliseconds. Cutting moves
  // the start earlier, never later, so the 72-hour property is already at its limit when the load
  // looks at it, while the 71-hour one has most of an hour left.
  const auto started = [](std::chrono::hours ago) {
    return DateTime{std::chrono::floor<std::chrono::milliseconds>(Calendar::Now() - ago)}.ToText();
  };
  const auto property = [&](const char* id, const std::string& start) {
    return fmt::format(R"({{"_id":"{}","productId":"{}","count":1,"startedAt":"{}"}})", id, limited, start);
  };
  const std::string line = Line(9, "eventItem", R"({"Key":9,"Value":"x"})");
  std::string catalogue = line;
  // productId is the first field of the line, so the first "p9" found is the id. The product code
  // stays 9.
  catalogue.replace(catalogue.find("p9"), 2, limited);
  listener.Answer("/StreamingAssets/productInfoAndroid.json", {.body = catalogue});
  listener.Answer(
      "/api/v2/my-account/properties/count",
      {.body = "{\"data\":[" + property("young", started(std::chrono::hours(71))) + "," +
               property("old", started(std::chrono::hours(72))) + "," + property("bad", "yesterday") + "]}"});
  VornInventory& inventory = Make<VornInventory>();
  ASSERT_TRUE(StepUntil([&] { return inventory.initialized; }));
  Settle();
  std::vector<std::string> drops;
  for (const auto& request : listener.TakeRequests()) {
    if (request.method == "DELETE") drops.push_back(request.target);
  }
  // Of the three, the one that has reached 72 hours is dropped. The date that cannot be read does
  // not count as old.
  EXPECT_THAT(drops, ElementsAre("/api/v2/property/old/drop"));
  // No reply to the drop is set in this test, and all three items are still listed.
  EXPECT_EQ(inventory.vornEventItems.size(), 3u);
}

TEST_F(Inventory, PacksOpenOnlyOnceTheirDropSucceeded) {
  // The food stacks and the two packs, 402001 and 402002, do not. The properties name the packs
  // alone; the food comes from opening one.
  const std::vector<std::string> catalogue = {Plain(401001, "petItem", 100, true), Plain(402001, "petItem"),
                                              Plain(402002, "petItem")};
  listener.Answer("/api/v2/property/dog/drop", {.body = "{}"});
  // The cat pack's drop fails, so it must bring no food. Had both opened, the stack would hold 20
  // and not 10.
  listener.Answer("/api/v2/property/cat/drop", {.status = 500});
  // The grant's reply is a bare array, unlike the property list, which wraps its array in "data".
  listener.Answer("/api/v2/property/product", {.body = "[" + Property("food", 401001, 10) + "]"});
  // The shop is made before the inventory loads, since the packs open as part of loading.
  Make<ShopManager>();
  VornInventory& inventory =
      Load(catalogue, "{\"data\":[" + Property("dog", 402001) + "," + Property("cat", 402002) + "]}");
  Settle();
  // Neither pack is shown among the pet items, not even the one whose drop failed.
  EXPECT_THAT(Codes(inventory.GetItemList(ItemType::petItem)), ElementsAre(401001));
  EXPECT_THAT(Counts(inventory.GetItemList(ItemType::petItem)), ElementsAre(10));
  EXPECT_TRUE(inventory.OwnsProperty("p401001"));
  EXPECT_FALSE(inventory.OwnsProperty("p402001"));
}

TEST_F(Inventory, APotionWhoseDropFailsKeepsItsUnitAndOneThatWentIsGone) {
  auto potion = Plain(7, "eventItem", 100, true);
  // Gives the potion its Korean name; the 4 is the length of "n7" with its two quotes.
  potion.replace(potion.find("\"n7\""), 4, "\"점프점프\"");
  VornInventory& inventory = Load({potion}, "{\"data\":[" + Property("p", 7) + "]}");
  listener.Answer("/api/v2/property/p/drop", {.status = 500});
  inventory.vornEventItems.front()->UseItem();
  Settle();
  // Stops the test if the list is empty, because calling front on an empty vector is undefined.
  ASSERT_EQ(inventory.vornEventItems.size(), 1u);
  EXPECT_EQ(inventory.vornEventItems.front()->ItemInfomation().itemCount, 1);
  EXPECT_TRUE(inventory.OwnsProperty("p7"));
  // The new reply for the same path stands in for the 500, so the second use of the same item
  // succeeds. That was its only unit, so the item and its property both go.
  listener.Answer("/api/v2/property/p/drop", {.body = "{}"});
  inventory.vornEventItems.front()->UseItem();
  Settle();
  EXPECT_TRUE(inventory.vornEventItems.empty());
  EXPECT_FALSE(inventory.OwnsProperty("p7"));
}

/// Notes what the items ask of the living world.
struct Keepers : PetKeeper, VehicleKeeper {
  // Writes a call as one line of text, so the test can compare names, codes and order in a single
  // check.
  void MakeAIPet(const std::string& name, int32_t code) override {
    calls.push_back(fmt::format("AI {} {}", name, code));
  }
  void MakePet(const std::string& name, int32_t code) override {
    calls.push_back(fmt::format("pet {} {}", name, code));
  }
  // Answers at once that the pet has eaten, which is what allows the item to spend a unit.
  void UsePetFood(PetType type, Callback<bool> fed) override {
    calls.push_back(fmt::format("food {}", static_cast<int>(type)));
    fed(true);
  }
  ShopPlacement GetShopPlacement(Object&) const override { return {}; }
  void SwitchOffForPreview(Object&) const override {}
  // Notes the request and reports that no vehicle was made.
  bool MakeVehicle(const std::string& name, const ItemInfomation&) override {
    calls.push_back("vehicle " + name);
    return false;
  }
  bool AnymoreOpen() const override { return true; }

  // One list serves both interfaces, so the order of calls across pets and vehicles shows too.
  std::vector<std::string> calls;
};

// The thumbnail table is the process's and keeps a code's first path, so these codes are used here alone.
TEST_F(Inventory, ItemsCallWhoeverKeepsPetsAndVehiclesAndFoodGoesOnlyOnceEaten) {
  Keepers keepers;
  // The static pointers lead to a local object and must be cleared before it is destroyed. The
  // checks below are EXPECTs, which do not leave the test early and skip the clearing.
  PetKeeper::registered = &keepers;
  VehicleKeeper::registered = &keepers;
  const auto named = [](int32_t code, const char* type, const char* path, bool stack = false) {
    std::string line = Plain(code, type, 100, stack);
    // Inserts the path just before the closing brace, the line's last character, so the JSON stays
    // whole.
    return line.insert(line.size() - 1, fmt::format(R"(,"resourcesPath":"Pet/{}")", path));
  };
  VornInventory& inventory = Load({named(13001, "pet", "AIDog"), named(555, "pet", "Bunny"),
                                   named(401001, "petItem", "DogFood", true), named(17802, "vehicle", "Board")},
                                  "{\"data\":[" + Property("a", 13001) + "," + Property("b", 555) + "," +
                                      Property("f", 401001, 2) + "," + Property("v", 17802) + "]}");
  // Two units are owned and one is eaten, so the drop uses the address for part of a stack and
  // leaves 1.
  listener.Answer("/api/v2/property/f/product/p401001/drop", {.body = "{}"});
  for (const ItemType type : {ItemType::pet, ItemType::petItem, ItemType::vehicle}) {
    for (const ItemPtr& item : inventory.GetItemList(type)) item->UseItem();
  }
  Settle();
  // Bunny comes before AIDog because its catalogue line is later. The names passed on are what
  // follows "Pet/" in the path.
  EXPECT_THAT(keepers.calls, ElementsAre("pet Bunny 555", "AI AIDog 13001", "food 1", "vehicle Board"));
  EXPECT_EQ(inventory.vornPetFoodItems.front()->ItemInfomation().itemCount, 1);
  EXPECT_EQ(inventory.vornPets.size(), 2u) << "a pet is not used up";
  PetKeeper::registered = nullptr;
  VehicleKeeper::registered = nullptr;
}

class ShopSales : public Inventory {
 protected:
  // Built after the fixture's base and before the test body, so the shop exists by the time Load
  // makes the inventory.
  ShopManager& shop = Make<ShopManager>();
};

TEST_F(ShopSales, ADirectGrantThatTheBackEndRefusesIsTakenBack) {
  VornInventory& inventory = Load({Plain(1, "bag", 100, true)}, R"({"data":[]})");
  listener.Answer("/api/v2/property/product", {.status = 500});
  // The three units show at once, before any reply. The refusal then has to take all of them away
  // again.
  shop.GetProductItemDirect(1, 3);
  EXPECT_THAT(Counts(inventory.GetItemList(ItemType::bag)), ElementsAre(3));
  Settle();
  EXPECT_THAT(inventory.GetItemList(ItemType::bag), IsEmpty());
  shop.GetProductItemDirect(2, 1);
  // The one request is the first grant's: Load had emptied the log, and code 2 is not in the
  // catalogue.
  EXPECT_THAT(listener.TakeRequests(), testing::SizeIs(1)) << "an unknown code sends nothing";
}

TEST_F(ShopSales, TheGateAsksForCashOrChargingAndBuyableKeepsSingleCopies) {
  VornInventory& inventory = Load({Plain(1, "coupon", 100), Plain(2, "petItem", 100), Plain(3, "eventItem", 100)},
                                  "{\"data\":[" + Property("a", 1) + "," + Property("b", 2) + "]}");
  (void)inventory;
  // Coupon 1 and pet item 2 are both owned, yet only the coupon is refused; event item 3 is not
  // owned yet.
  EXPECT_FALSE(shop.Buyable(*inventory.GetProductItemByCode(1)));
  EXPECT_TRUE(shop.Buyable(*inventory.GetProductItemByCode(2)));
  EXPECT_TRUE(shop.Buyable(*inventory.GetProductItemByCode(3)));

  const VornProductClient& food = *inventory.GetProductItemByCode(2);
  listener.Answer("/api/v2/product/p2/purchase", {.body = "{\"data\":[" + Property("c", 2) + "]}"});
  struct Case {
    int coin, cash;
    bool sent;
  };
  // The price is 100. 100 coins pay it and the purchase is sent. 99 coins and 1 cash would cover
  // it together, and 50 and 49 come to 99, but neither is sent, because the coins alone fall
  // short.
  for (const Case& test : {Case{100, 0, true}, Case{99, 1, false}, Case{50, 49, false}}) {
    server.loginedUserData = {.coin = VornCoin{test.coin}, .cash = VornCash{test.cash}};
    EXPECT_EQ(shop.PurchaseProduct(food, false, false), test.sent) << test.coin;
  }
  Settle();
  // The pet item does not stack, so the purchase adds a second entry of 1 and does not raise the
  // first to 2.
  EXPECT_EQ(inventory.GetItemList(ItemType::petItem).front()->ItemInfomation().itemCount, 1);
  EXPECT_EQ(inventory.GetItemList(ItemType::petItem).size(), 2u);
}

TEST_F(ShopSales, PagesShowFourTilesFromTheCataloguesEnd) {
  std::vector<std::string> catalogue;
  // Code 2 has the price -1 and is left out. The other five fill one page of four, 6 to 3, and
  // leave 1 for the second.
  for (int code = 1; code <= 6; ++code) catalogue.push_back(Plain(code, "dance", code == 2 ? -1 : 100));
  Load(catalogue, R"({"data":[]})");
  shop.GetProductListbyType(static_cast<int>(ItemType::dance));
  const auto codes = [&] {
    std::vector<int32_t> shown;
    for (const VornProductClient& product : shop.PageProducts()) shown.push_back(product.productCode);
    return shown;
  };
  EXPECT_THAT(codes(), ElementsAre(6, 5, 4, 3));
  EXPECT_EQ(shop.PageText(), "1 / 2");
  shop.SetNextPage(true);
  // A further step on the last page stays there.
  shop.SetNextPage(true);
  EXPECT_THAT(codes(), ElementsAre(1));
  EXPECT_EQ(shop.PageText(), "2 / 2");
}

TEST_F(ShopSales, TheInfoLabelsTakeTheLanguagesSizeAndAHoveredTileShowsItsProductUntilLeft) {
  VornInventory& inventory = Load({Plain(1, "dance", 100)}, R"({"data":[]})");
  Object& info = Object::Create("Info");
  // The keys are positions in the shop's label table. Language changes resize 3 and 5, while 0
  // keeps the size it was made with.
  for (const int i : {0, 2, 3, 5}) shop.ItemTooltipText[i] = info.AddChild(std::to_string(i)).Add<Label>();
  ServerManager::OnLanguageChanged(Language::kEnglish);
  EXPECT_EQ(shop.ItemTooltipText[3]->rect.Size(), Vec2(1220.24f, 55.2921f));
  EXPECT_EQ(shop.ItemTooltipText[5]->rect.Size(), Vec2(1220.24f, 55.2921f));
  ServerManager::OnLanguageChanged(Language::kKorean);
  EXPECT_EQ(shop.ItemTooltipText[5]->rect.Size(), Vec2(1240.24f, 55.2921f));
  EXPECT_EQ(shop.ItemTooltipText[0]->rect.Size(), Vec2(100)) << "the captions keep theirs";

  Object& tile = Object::Create("Tile");
  Productbutton& button = tile.Add<Productbutton>();
  button.Basket = tile.AddChild("Basket").Add<Button>();
  button.Purchase = tile.AddChild("Purchase").Add<Button>();
  button.SetInfomation(*inventory.GetProductItemByCode(1));
  // Calls the handler directly, as the pointer would on entering the button. The button becomes
  // the selected widget and the product's name goes into label 3.
  button.Basket->onEnter(PointerEvent{});
  EXPECT_EQ(Widgets::Selected().Get(), &button.Basket->object);
  EXPECT_EQ(shop.ItemTooltipText[3]->text, button.product.GetName());
  button.Basket->onExit(PointerEvent{});
  EXPECT_EQ(Widgets::Selected().Get(), nullptr);
  EXPECT_EQ(shop.ItemTooltipText[3]->text, button.product.GetName()) << "the info stays until another tile";
}

// Where no pets' or vehicles' keeper runs, as outside the city, their tabs are not on screen, and each opening asks
// anew.
TEST_F(ShopSales, ThePetAndVehicleTabsShowExactlyWhileTheirKeeperIsRegistered) {
  Load({Plain(1, "bag")}, R"({"data":[]})");
  for (const ItemType type : {ItemType::pet, ItemType::vehicle}) shop.mainTab[static_cast<int>(type)] = Make<Button>();
  InventoryViewController& window = Make<InventoryViewController>([](InventoryViewController& made) {
    made.petTab = Object::Create("PetTab");
    made.vehicleTab = Object::Create("VehicleTab");
  });
  // The order is the shop's pet and vehicle tabs, then the window's pet and vehicle tabs.
  const auto shown = [&] {
    return std::vector<bool>{shop.mainTab[static_cast<int>(ItemType::pet)]->object.ActiveSelf(),
                             shop.mainTab[static_cast<int>(ItemType::vehicle)]->object.ActiveSelf(),
                             window.petTab->ActiveSelf(), window.vehicleTab->ActiveSelf()};
  };
  const auto open = [&] {
    shop.OpenShop();
    shop.CloseShop();
    // Bt_Toggle flips the window, so it is hidden first to make the toggle open it.
    window.object.SetActive(false);
    window.Bt_Toggle();
    return shown();
  };
  // Four openings go from no keeper to pets, to both, and back to none. The last shows that a tab
  // once shown is hidden again.
  EXPECT_THAT(open(), ElementsAre(false, false, false, false));
  Keepers keepers;
  PetKeeper::registered = &keepers;
  EXPECT_THAT(open(), ElementsAre(true, false, true, false));
  VehicleKeeper::registered = &keepers;
  EXPECT_THAT(open(), ElementsAre(true, true, true, true));
  PetKeeper::registered = nullptr;
  VehicleKeeper::registered = nullptr;
  EXPECT_THAT(open(), ElementsAre(false, false, false, false));
}

TEST_F(ShopSales, OpeningHidesTheObjectsToHideAndClosingShowsTheObjectsToShow) {
  Load({Plain(1, "bag")}, R"({"data":[]})");
  const Ref<Object> hidden = Object::Create("Hud"), shown = Object::Create("Banner");
  // Starts hidden, so that showing it can be put down to CloseShop; opening the shop must not do
  // it.
  shown->SetActive(false);
  shop.disableObject = {hidden};
  shop.enableObject = {shown};
  shop.OpenShop();
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_FALSE(shown->ActiveSelf());
  shop.CloseShop();
  EXPECT_FALSE(hidden->ActiveSelf()) << "closing shows only the objects to show";
  EXPECT_TRUE(shown->ActiveSelf());
}

}  // namespace
}  // namespace vorn
