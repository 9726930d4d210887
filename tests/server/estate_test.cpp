/*
 * Follows buildings and land through their life: upload, renting a block, publishing, likes, sale,
 * refund and deletion. Ann usually owns and sells while Bob is the outsider or the buyer. Their
 * actions go through the API, and the results are read back through other routes, chiefly the list
 * of what stands in the first section, the coin balances and the slots of Ann's world. The last
 * test lets many players attempt the same thing at once.
 */
#include "backend/records/voxel_object.h"
#include "platform/crypto/crypto.h"
#include "server/api_test.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRacers = 8;
constexpr int kBlockPrice = 10'000;

struct Estate : ApiTest {
  // Names in the order the server lists them; the seeded "Town hall" comes first.
  Json::Array Standing() const {
    return Column(stranger.Get("section/" + kFirstSection + "/voxel-object-data").json, "name");
  }
  // The block number serves as the index into the section's list, and at() throws if the list is
  // too short.
  bool IsRentable(int block) const {
    return stranger.Get("section/" + kFirstSection + "/block-informations").Items().at(block)["rentableBlock"].AsBool();
  }
  // `forFree` is only a request: a player who has had the free block pays even with "1".
  static Reply Rent(const Visitor& who, int block, const char* forFree = "1") {
    return who.Post(BlockPath(block) + "/rent", {{"firstBlockForFree", forFree}});
  }
  // Returns the path that buys the building, so posting to it accepts this very offer. A later
  // offer for the same building makes an earlier path stale.
  static std::string Offer(const Visitor& seller, const std::string& building, int price) {
    const Reply offer = seller.Post(BuildingPath(building) + "/place-deal", {{"vornCoin", std::to_string(price)}});
    return "voxel-object-data-deal/" + offer["_id"].AsText() + "/deal";
  }
  // Fetched anew on each call, so it shows what sales and deletions have done to the slot.
  Json FirstSlot() const { return ann.Get("user/my-world")["result"]["myWorldVoxel"].AsArray().front(); }
  /// On block 1, in Ann's world, and for sale.
  std::string ShowEverywhere(const std::string& building) const {
    // The block has to be rented before anything can be published on it.
    Rent(ann, 1);
    EXPECT_EQ(ann.Publish(building, 1).status, 200);
    ann.PostJson("user/my-world-voxel/" + FirstSlot()["_id"].AsText(), Json::Object{{"voxelObjectDatumId", building}});
    EXPECT_EQ(FirstSlot()["voxelObjectDatumId"], building);
    return Offer(ann, building, 700);
  }

  Visitor ann = NewPlayer("Ann");
  Visitor bob = NewPlayer("Bob");
};

TEST_F(Estate, TheWebViewerStandInShowsTheEscapedNameAndThumbnailOfKnownObjectsOnly) {
  // The name holds markup, an ampersand and a placeholder in braces. The first two must be
  // escaped, while "{id}" must appear literally and not be filled in by the page's template.
  const std::vector<HttpFilePart> files = {{"originalData", {1}}, {"optimizedData", {2}}, {"thumbnail", {3}}};
  const std::string id = ann.Upload("voxel-object-data", files, {{"name", "<b>탑</b> & {id}"}}).text;
  const Reply page = stranger.Get("/webviewer/?" + id);
  EXPECT_EQ(page.status, 200);
  EXPECT_THAT(page.text, testing::HasSubstr("&lt;b&gt;탑&lt;/b&gt; &amp; {id}"));
  EXPECT_THAT(page.text, testing::Not(testing::HasSubstr("<b>")));
  EXPECT_THAT(page.text, testing::HasSubstr("voxel-object-datum/" + id + "/thumbnail"));
  EXPECT_EQ(stranger.Get("/webviewer/?vo-nobody").status, 404);
  EXPECT_EQ(stranger.Get("/webviewer/").status, 404);
}

TEST_F(Estate, AnUploadComesBackByteForByte) {
  const Bytes document = SecureRandomBytes(3'000'000);
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  // The line breaks and dashes imitate a multipart boundary, which must not cut the file short.
  const Bytes mesh = ToBytes(std::string("\r\n--\0\r\n", 7));
  const std::vector<HttpFilePart> files = {{"originalData", document}, {"optimizedData", mesh}, {"thumbnail", {1}}};
  const std::string id = ann.Upload("voxel-object-data", files, {{"name", "탑"}}).text;
  // Compared with == inside EXPECT_TRUE, so that a failure does not print three million bytes.
  EXPECT_TRUE(ToBytes(ann.Get(BuildingPath(id) + "/original-data").text) == document);
  EXPECT_EQ(ToBytes(stranger.Get(BuildingPath(id) + "/optimized-data").text), mesh);
  // A new building has an identity rotation and a scale of 1 until it is published.
  const VornVoxelObjectData expected{id, ann.id, "탑", {}, {0, 0, 0, 1}, {1, 1, 1}, true};
  EXPECT_EQ(stranger.Get(BuildingPath(id)).text, DumpJson(expected));

  // An update needs all three files. The next one is complete and replaces them.
  EXPECT_EQ(ann.Upload(BuildingPath(id), {{"originalData", {2}}, {"optimizedData", {2}}}).status, 400);
  EXPECT_EQ(ann.Upload(BuildingPath(id), {{"originalData", {3}}, {"optimizedData", {3}}, {"thumbnail", {3}}}).status,
            200);
  EXPECT_EQ(stranger.Get(BuildingPath(id) + "/thumbnail").text, "\3");
  const std::string second = ann.Build("Hut");
  EXPECT_THAT(Column(stranger.Get("voxel-object-data?ownerId=" + ann.id).json, "_id"), ElementsAre(id, second));
  EXPECT_THAT(stranger.Get("user/" + ann.id + "/voxel-object-data/ids").Items(), ElementsAre(id, second));
  ann.Post("voxel-object-data/" + second + "/assign-zone", {{"zone_id", "zone-test"}});
  // Only the second building was assigned, so the first is missing from the zone.
  EXPECT_THAT(Column(stranger.Get("/api/voxel-object-data?zoneId=zone-test").json, "name"),
              ElementsAre("Town hall", "Hut"));
}

TEST_F(Estate, OthersMayOnlyLookAndLikeOnce) {
  const std::string id = ann.Build("Hut");
  const std::string path = BuildingPath(id);
  // Placement and offer exist, so Bob is turned away for not being the owner and not because there
  // is nothing to withdraw.
  ShowEverywhere(id);
  // With a block of his own, Bob's attempt to publish can fail only over the building.
  Rent(bob, 2);
  for (const Reply& reply : {
           bob.Get(path + "/original-data"),
           bob.Upload(path, {{"originalData", {1}}, {"optimizedData", {1}}, {"thumbnail", {1}}}),
           bob.Upload(path + "/glb", {{"glb", {1}}}),
           bob.Delete(path),
           bob.Publish(id, 2),
           bob.Delete(path + "/publish"),
           bob.Post(path + "/place-deal"),
           bob.Delete(path + "/place-deal"),
           bob.Post(BlockPath(1) + "/refund"),
           bob.PostJson("/api/voxel-object-data/" + id + "/zone-test", Json::Object{}),
       }) {
    EXPECT_EQ(reply.status, 403) << reply.text;
  }
  EXPECT_EQ(bob.Post(path + "/unVisit").status, 409) << "not liked yet";
  EXPECT_EQ(bob.Post(path + "/visit").status, 200);
  EXPECT_EQ(bob.Post(path + "/visit").status, 409) << "liked already";
  // The count is common to all, while `userVisited` depends on who asks.
  EXPECT_EQ(bob.Get(path + "/visitCount").text, R"({"count":1,"userVisited":true})");
  EXPECT_EQ(ann.Get(path + "/visitCount").text, R"({"count":1,"userVisited":false})");
  EXPECT_EQ(bob.Get("my-account/liked-voxel-object-data")["count"], 1);
  EXPECT_EQ(bob.Post(path + "/unVisit").status, 200);
  EXPECT_EQ(bob.Get(path + "/visitCount").text, R"({"count":0,"userVisited":false})");
  EXPECT_EQ(bob.Post(path + "/unVisit").status, 409) << "unliked already";
}

TEST_F(Estate, OneBlockIsFreeAndARefundPaysOnce) {
  EXPECT_EQ(Rent(ann, 0).status, 409) << "the founder's";
  EXPECT_EQ(Rent(ann, 4).status, 409) << "concrete";
  EXPECT_EQ(Rent(ann, 16).status, 404);
  EXPECT_EQ(stranger.Get(BlockPath(2) + "/rentalship-status").status, 404);
  // Both calls ask for the free block, but only the first gets it. The second costs 10,000.
  Rent(ann, 1);
  Rent(ann, 2);
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin - kBlockPrice);
  EXPECT_FALSE(IsRentable(2));
  EXPECT_EQ(stranger.Get(BlockPath(2) + "/rentalship-status")["renterId"], ann.id);

  ann.Publish(ann.Build("Hut"), 2);
  // Repeating a refund succeeds without paying again, and the free block returns nothing, so the
  // balance rises by 10,000 just once.
  for (const int block : {2, 2, 1}) EXPECT_EQ(ann.Post(BlockPath(block) + "/refund").status, 200);
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin);
  EXPECT_THAT(stranger.Get("user/" + ann.id + "/block-information-rentalships").Items(), IsEmpty());
  EXPECT_TRUE(IsRentable(2));
  // The building outlasts the refund and gives way only when somebody else rents the block.
  EXPECT_THAT(Standing(), ElementsAre("Town hall", "Hut"));
  Rent(bob, 2);
  EXPECT_THAT(Standing(), ElementsAre("Town hall"));
  ann.Post(BlockPath(2) + "/refund");
  EXPECT_FALSE(IsRentable(2)) << "a late repeat must not end the next rental";
}

TEST_F(Estate, PublishingTurnsReplacesAndNeedsTheBlock) {
  const std::string hut = ann.Build("Hut");
  const std::string tower = ann.Build("Tower");
  Rent(ann, 1);
  // Block 0 is rented by another and block 2 by nobody, both 403. Block 4 cannot be built on at
  // all, which is 400.
  EXPECT_EQ(ann.Publish(hut, 0).status, 403);
  EXPECT_EQ(ann.Publish(hut, 2).status, 403);
  EXPECT_EQ(ann.Publish(hut, 4).status, 400);
  ann.Publish(hut, 1);
  // Publishing again on the same block turns the building and does not add a second one; `back()`
  // below is that single entry.
  ann.Publish(hut, 1, {0, 1, 0, 0});
  const Json placed = stranger.Get("section/" + kFirstSection + "/voxel-object-data").Items().back();
  EXPECT_EQ(placed["position"].Dump(), DumpJson(XYZ(-2.5f, 0, -7.5f)));
  EXPECT_EQ(placed["rotation"].Dump(), DumpJson(XYZW(0, 1, 0, 0)));
  EXPECT_EQ(placed["published"], true);

  // A block carries one building, so the tower takes the hut's place and the hut is no longer
  // published.
  ann.Publish(tower, 1);
  EXPECT_THAT(Column(stranger.Get("user/" + ann.id + "/voxel-object-data/published-status").json, "voxelObjectDatumId"),
              ElementsAre(tower));
  // Withdrawing twice is harmless: the second call also answers 200.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ann.Delete(BuildingPath(tower) + "/publish").status, 200);
  EXPECT_THAT(Standing(), ElementsAre("Town hall"));
}

TEST_F(Estate, ASaleMovesCoinsOwnerAndHistory) {
  const std::string hut = ann.Build("Hut");
  const std::string stale = ShowEverywhere(hut);
  // One coin more than Bob owns. This offer also replaces the one for 700, whose path is kept in
  // `stale`.
  EXPECT_EQ(bob.Post(Offer(ann, hut, kWelcomeMoney.coin + 1)).status, 402);
  const std::string deal = Offer(ann, hut, 900);
  const auto prices = Column(stranger.Get("voxel-object-data-deals")["data"], "vornCoin");
  // Only the newest offer is listed; the price it replaced is gone.
  EXPECT_THAT(prices, testing::Contains(900));
  EXPECT_THAT(prices, testing::Not(testing::Contains(kWelcomeMoney.coin + 1)));
  EXPECT_EQ(bob.Post(stale).status, 404);
  // Ann cannot buy from herself.
  EXPECT_EQ(ann.Post(deal).status, 409);

  EXPECT_EQ(bob.Post(deal)["ownerId"], bob.id);
  // The buyer's 900 coins reach the seller in full.
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin + 900);
  EXPECT_EQ(bob.Coins(), kWelcomeMoney.coin - 900);
  EXPECT_THAT(Column(stranger.Get(BuildingPath(hut) + "/ownership-history")["data"], "username"),
              ElementsAre("Ann", "Bob"));
  // The building leaves the seller's world along with its ownership.
  EXPECT_TRUE(FirstSlot()["voxelObjectDatumId"].IsNull());
  EXPECT_EQ(bob.Delete(BuildingPath(hut) + "/publish").status, 200);
  EXPECT_THAT(Standing(), ElementsAre("Town hall"));
}

TEST_F(Estate, ASaleThatFailsHalfWayChangesNothing) {
  const std::string deal = Offer(ann, ann.Build("Hut"), 900);
  // Lifts Ann's balance to exactly INT32_MAX, so that 900 more would overflow it. The sale must
  // then fail as a whole, without Bob having paid.
  admin.Post("/internal/leviticus/transaction/money-to-user",
             {{"receiverId", ann.id}, {"vornCoin", std::to_string(INT32_MAX - kWelcomeMoney.coin)}});
  EXPECT_EQ(bob.Post(deal).status, 409);
  EXPECT_EQ(bob.Coins(), kWelcomeMoney.coin);
}

TEST_F(Estate, DeletingEndsPlacementOfferAndSlot) {
  const std::string hut = ann.Build("Hut");
  // Gives the building a place, a slot and an offer, so that each can be seen to vanish with it.
  const std::string deal = ShowEverywhere(hut);
  EXPECT_EQ(ann.Delete(BuildingPath(hut)).status, 200);
  EXPECT_THAT(Standing(), ElementsAre("Town hall"));
  EXPECT_EQ(bob.Post(deal).status, 404);
  EXPECT_TRUE(FirstSlot()["voxelObjectDatumId"].IsNull());
  EXPECT_EQ(stranger.Get(BuildingPath(hut) + "/optimized-data").status, 404);
}

TEST_F(Estate, EachRaceHasOneWinnerAndTheCoinsAddUp) {
  std::vector<Visitor> racers;
  for (int i = 0; i < kRacers; ++i) racers.push_back(NewPlayer(fmt::format("Racer{}", i)));
  // Everyone's coins together: trade among the players leaves the sum alone, and only rent and
  // rewards change it.
  const auto total = [&] {
    int64_t coins = ann.Coins();
    for (const Visitor& racer : racers) coins += racer.Coins();
    return coins;
  };
  const int64_t before = total();

  const std::string deal = Offer(ann, ann.Build("Hut"), 900);
  EXPECT_EQ(CountWinners(kRacers, [&](int i) { return racers[i].Post(deal); }), 1);
  EXPECT_EQ(ann.Coins(), kWelcomeMoney.coin + 900);
  EXPECT_EQ(total(), before);

  // "0" waives the free block, so the winner has to pay and the total drops by exactly one price.
  EXPECT_EQ(CountWinners(kRacers, [&](int i) { return Rent(racers[i], 1, "0"); }), 1);
  EXPECT_EQ(total(), before - kBlockPrice);

  // Read before the claim, so the expected sum comes from the plan and not from the outcome.
  const int64_t reward = ann.Get("my-account/daily-reward-plan/today")["rewards"].AsArray()[0]["value"].AsInteger();
  // Here one player races against herself, and her reward must still be paid once.
  EXPECT_EQ(CountWinners(kRacers, [&](int) { return ann.Post("my-account/daily-reward-plan/claim"); }), 1);
  EXPECT_EQ(total(), before - kBlockPrice + reward);
}

}  // namespace
}  // namespace vorn
