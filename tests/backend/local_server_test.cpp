// The client and the real local server, together.

#include "support/local_server.h"

#include <gmock/gmock.h>

#include "backend/server_manager.h"
#include "platform/image/image.h"
#include "server/server.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using Client = ServerManager;
template <class T>
using Reply = Client::Reply<T>;
using Text = Client::Text;

// Its ampersand, space, plus, slash and percent sign have a meaning in URLs and forms. Sign-up
// sends it in a form and login in the query, so a login succeeds only if both escape it and the
// server reads both alike.
constexpr const char* kPassword = "p&ss w+rd/100%";

// Declared for decltype alone, so it has no body: from a callback's type it deduces the argument
// and strips const and reference, giving a type that can be stored.
template <class Argument>
std::decay_t<Argument> ValueOf(Callback<Argument>);

// Each test gets a seeded server and one client, which holds one account at a time: Join or LogIn
// decides for whom the later calls speak, and Me and Coins follow it. Ask turns the callback style
// of the client into plain calls that return a value, so the steps of a test run strictly one
// after another.
class AgainstLocalServer : public SceneTest {
 protected:
  AgainstLocalServer() {
    local.Seed(TestZone());
    local.FillBuildSettings();
    // With the clock stopped, waiting for the server takes no game time.
    Time::scale = 0;
  }
  // The body runs before the members are destroyed, so the server and its data folder are still
  // there. Both logs, the client's and the server's, are searched for the password, the secret key
  // and the tokens held at the end.
  ~AgainstLocalServer() override {
    std::vector<std::string> secrets = {kPassword, Client::secretKey()};
    // The token follows a scheme word and a space, as in "Bearer abc", and it is the part after
    // the space that must not show up; without a space, npos + 1 wraps to 0 and the whole text is
    // taken.
    if (client.authToken) secrets.push_back(client.authToken->substr(client.authToken->find(' ') + 1));
    if (client.refreshToken) secrets.push_back(*client.refreshToken);
    const std::string serverLog(AsText(ReadFile(local.DataFolder() / Server::kLogFile).value_or(Bytes())));
    // Proves that the log was found and read: a missing file gives an empty text, in which the
    // search below would find no secret either.
    EXPECT_THAT(serverLog, testing::HasSubstr("Serving"));
    for (const std::string& secret : secrets) {
      EXPECT_FALSE(Logged(secret)) << secret;
      EXPECT_EQ(serverLog.find(secret), std::string::npos) << secret;
    }
  }

  /// Runs an operation and gives what its callback got. Throws when that is never called.
  template <class... Parameters>
  auto Ask(void (Client::*operation)(Parameters...), auto&&... arguments) {
    using Answer = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    // The callback is the operation's last parameter, so its type tells what to store: a callback
    // that takes a const T& leads to an optional of T.
    std::optional<decltype(ValueOf(Answer()))> answer;
    (client.*operation)(arguments..., Answer(*this, [&](const auto& value) { answer.emplace(value); }));
    // The callback refers to answer on this stack frame, so the request has to end before the
    // return.
    Settle();
    return answer.value();
  }
  void Settle() {
    EXPECT_TRUE(StepUntil([&] { return client.PendingRequests() == 0; }));
  }

  static std::string EmailOf(const std::string& name) { return name + "+game@example.org"; }
  bool LogIn(const std::string& name) { return Ask(&Client::LoginQuelMarin, EmailOf(name), kPassword); }
  void Join(const std::string& name) {
    ASSERT_TRUE(
        Ask(&Client::SignUpAccount, SignUpData{EmailOf(name), 1, kPassword, kPassword, name, "+82 1012345678"}));
    // The reply to a sign-up is not read for tokens, so a login has to follow.
    ASSERT_TRUE(LogIn(name));
  }
  std::string Me() const { return client.loginedUserInfo.id; }
  int Coins() { return Ask(&Client::GetUserCoin).vornCoin; }

  // The upload answers with the new building's id, which the outer call uses to fetch the full
  // record.
  VornVoxelObjectData Upload(const Bytes& document = {1}, const Bytes& mesh = {2}) {
    return Ask(&Client::DownloadVoxelObjectData,
               Ask(&Client::UploadVoxelObjectData, "우리 집", document, mesh, picture));
  }

  LocalServer local;
  Client& client = Make<Client>();
  const Bytes picture = Image(8, 8, {200, 100, 50}).EncodePng();
};

TEST_F(AgainstLocalServer, AnAccountLivesFromSignUpThroughRefreshToFreezing) {
  EXPECT_FALSE(Ask(&Client::SignUpVerifyEmail, EmailOf("ann")));
  Join("ann");
  EXPECT_TRUE(Ask(&Client::SignUpVerifyEmail, EmailOf("ann")));
  EXPECT_TRUE(Ask(&Client::SignUpVerifyUsername, "ann"));
  EXPECT_FALSE(Ask(&Client::LoginQuelMarin, EmailOf("ann"), "wrong"));

  const auto first = std::pair(client.authToken, client.refreshToken);
  Time::scale = 1;
  // The fixture stopped the clock, so it is set going first; the time passed here is enough for
  // the client to renew both tokens by itself, and Settle waits for that reply.
  Pass(601);
  Settle();
  EXPECT_NE(client.authToken, first.first);
  EXPECT_NE(client.refreshToken, first.second);

  EXPECT_FALSE(Ask(&Client::DownloadUserAvatarData, Me()));
  const UserAvatarData look{5, {{0, 1}, {1, 2}, {2, 0}, {3, -1}, {4, 3}}};
  EXPECT_TRUE(Ask(&Client::UploadUserAvatarData, look));
  EXPECT_EQ(Ask(&Client::DownloadUserAvatarData, Me()), look);
  EXPECT_TRUE(Ask(&Client::UpdateNickname, "안나"));
  EXPECT_TRUE(Ask(&Client::UpdatePhone, "null"));
  EXPECT_TRUE(Ask(&Client::UpdateThumbnail, picture));
  const MyPageInfo page = Ask(&Client::GetMyPageInfo);
  EXPECT_EQ(page.email, EmailOf("ann"));
  EXPECT_EQ(Ask(&Client::DownloadVoxelObjectThumbnail, page.profilePic.value().url()), picture);
  EXPECT_EQ(Ask(&Client::GetOtherUserId, Me()).username, "안나");

  EXPECT_TRUE(Ask(&Client::UpdatePassword, kPassword, "another pass 1"));
  EXPECT_TRUE(Ask(&Client::LoginQuelMarin, EmailOf("ann"), "another pass 1"));
  EXPECT_TRUE(Ask(&Client::FreezeAccount));
  EXPECT_FALSE(Ask(&Client::LoginQuelMarin, EmailOf("ann"), "another pass 1"));
}

TEST_F(AgainstLocalServer, ABuildingIsUploadedPlacedOfferedAndBought) {
  Join("ann");
  Bytes document(300'000);
  // The values wrap around after 255, so the document holds each byte value, zero and line breaks
  // included, and byte 256 is 0 again.
  std::iota(document.begin(), document.end(), 0);
  // Dashes and line breaks are what separates the parts of the upload's body, so the mesh must
  // come back whole although it looks like a separator.
  const Bytes mesh = ToBytes("--\r\n\r\nmesh\r\n");
  const VornVoxelObjectData house = Upload(document, mesh);
  EXPECT_EQ(house.name, "우리 집");
  EXPECT_TRUE(Ask(&Client::DownloadOriginalVoxelData, house.OriginaldDataUrl()) == document);
  EXPECT_EQ(Ask(&Client::DownloadOptimizedVoxelData, house.OptimizedDataUrl()), mesh);
  EXPECT_EQ(Ask(&Client::DownloadVoxelObjectThumbnail, house.ThumbnailUrl()), picture);

  const VornSectionData section = Ask(&Client::DownloadSectionData, "zone-test", 0, 0).value();
  const VornBlockInfo block = Ask(&Client::DownloadBlocksInfoInSection, section._id).value().vornBlockInfoArr.at(1);
  EXPECT_FALSE(Ask(&Client::DownloadBlockRentalship, block._id));
  ASSERT_TRUE(Ask(&Client::CreateBlockRentalship, block._id, true));
  EXPECT_EQ(Ask(&Client::DownloadBlockRentalship, block._id).value().renterId, Me());
  // Halves are exact in binary, so the position can be compared for equality after its way through
  // JSON.
  VornVoxelPublishingData placement{.position = {-2.5f, 0, -7.5f}, .rotation = house.rotation, .scale = house.scale};
  ASSERT_TRUE(Ask(&Client::UploadVoxelPublishingData, section._id, house._id, placement));
  EXPECT_EQ(Ask(&Client::DownloadVoxelPublishingDataByUserId, Me()).value().at(0).position, placement.position);

  // The operation is overloaded; the typed pointer picks the form with a price and no message,
  // which Ask could not deduce by itself.
  void (Client::*offer)(Text, int32_t, Reply<PlacedDeal>) = &Client::MakeVoxelPlaceaDeal;
  const PlacedDeal deal = Ask(offer, house._id, 500);
  // Read after the offer and before bob joins, since Coins asks for whoever is signed in.
  const int sellersCoins = Coins();

  Join("bob");
  const int buyersCoins = Coins();
  EXPECT_TRUE(Ask(&Client::IncreaseVoxelObjectLikeData, house._id));
  EXPECT_TRUE(Ask(&Client::VoxelObjectLikeCountData, house._id).userVisited);
  EXPECT_TRUE(Ask(&Client::GetVoxelPlaceaDealList).FindOpenDeal(house._id));
  EXPECT_EQ(Ask(&Client::BuyOtherUsersVoxelObject, deal._id).ownerId, Me());
  // Bob owns the building now, so he can take down what ann placed, while her attempt to delete it
  // further down is refused.
  EXPECT_TRUE(Ask(&Client::DeleteVoxelPublishingData, house._id));
  EXPECT_FALSE(Ask(&Client::GetVoxelPlaceaDealList).FindOpenDeal(house._id));
  EXPECT_EQ(Ask(&Client::GetVoxelOwnershipHistory, house._id).data.size(), 2u);
  EXPECT_EQ(Coins(), buyersCoins - 500);

  ASSERT_TRUE(LogIn("ann"));
  EXPECT_EQ(Coins(), sellersCoins + 500);
  EXPECT_FALSE(Ask(&Client::DeleteVoxelObjectData, house._id));
  EXPECT_TRUE(Ask(&Client::DeleteBlockRentalship, block._id));
  EXPECT_TRUE(Ask(&Client::DownloadBlockRentalshipByUserId, Me()).value().empty());
}

TEST_F(AgainstLocalServer, AProductIsBoughtAndDroppedAndTheDailyRewardPaidOnce) {
  Join("ann");
  const auto catalogue = Ask(&Client::ItemThumbNailPathDownload);
  // Takes a product that stacks and costs something, so that the second purchase raises a count
  // and the balance moves.
  const auto food =
      std::ranges::find_if(catalogue, [](auto& product) { return product.allowStack && product.vornCoin > 0; });
  ASSERT_NE(food, catalogue.end());
  const int coins = Coins();
  Ask(&Client::PurchaseProduct, food->productId);
  const VornProductProperty owned = Ask(&Client::PurchaseProduct, food->productId).data.at(0);
  EXPECT_NE(owned.GetDateTime(), DateTime::kZero);
  Ask(&Client::SendToMoneybyUserId, UserTransaction{Me(), 7, "rewardBox"});
  EXPECT_EQ(Coins(), coins - 2 * food->vornCoin + 7);

  // Two overloads: with a product id one piece is dropped, leaving 2 - 1 = 1; without it the whole
  // stack goes.
  void (Client::*dropOne)(Text, Text, Client::Done) = &Client::RemoveProduct;
  void (Client::*dropAll)(Text, Client::Done) = &Client::RemoveProduct;
  EXPECT_TRUE(Ask(dropOne, owned._id, owned.productId));
  EXPECT_EQ(Ask(&Client::GetInventoryItemLoginedUser).data.at(0).count, 1);
  EXPECT_TRUE(Ask(dropAll, owned._id));
  EXPECT_TRUE(Ask(&Client::GetInventoryItemLoginedUser).data.empty());

  const int beforeClaim = Coins();
  const VornDailyPlan plan = Ask(&Client::GetRewardPlan);
  EXPECT_FALSE(plan.hasClaimedToday);
  EXPECT_TRUE(Ask(&Client::GetReward));
  EXPECT_FALSE(Ask(&Client::GetReward));
  EXPECT_EQ(Ask(&Client::GetRewardState).data.size(), 1u);
  EXPECT_EQ(Coins(), beforeClaim + plan.rewards.at(0).value);
}

TEST_F(AgainstLocalServer, TheWorldAndThePetKeepTheirChanges) {
  Join("ann");
  const std::string house = Upload()._id;
  MyWorldData world = Ask(&Client::GetMyWorldData).result.value();
  // Copied as text because GetVoxelList returns pointers into world, which is replaced further
  // down.
  const std::string slot = world.GetVoxelList(MyWorldType::Indoor).at(0)->_id;
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldType, MyWorldType::Indoor));
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldTheme, 0));
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldTitle, "내 방 & more"));
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldState, "public"));
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldThumbnail, picture));
  EXPECT_TRUE(Ask(&Client::UpdateVoxelData, slot, MyWorldVoxelObject{house, XYZ(), XYZW(0, 1, 0, 0), XYZ(1, 1, 1)}));
  EXPECT_TRUE(Ask(&Client::LikeMyWorld, world._id));

  world = Ask(&Client::GetMyWorldDataById, world._id).result.value();
  EXPECT_EQ(std::tie(world.type, world.title, world.likeCount, world.userLiked),
            std::tuple("indoor", "내 방 & more", 1, true));
  EXPECT_EQ(world.GetVoxelList(MyWorldType::Indoor).at(0)->voxelObjectDatumId, house);
  EXPECT_EQ(Ask(&Client::DownloadVoxelObjectThumbnail, world.thumbnail), picture);
  EXPECT_EQ(Ask(&Client::GetAllMyWorldData, 1, 8, "newest").value().result.value().data.at(0)._id, world._id);
  EXPECT_TRUE(Ask(&Client::DeleteVoxelData, slot));
  EXPECT_FALSE(Ask(&Client::GetMyWorldData).result.value().GetVoxelList(MyWorldType::Indoor).at(0)->voxelObjectDatumId);

  EXPECT_FALSE(Ask(&Client::GetMyWorldActivePetData).result);
  const std::string id = Ask(&Client::CreateMyWorldPetData, buildSettings.catProductId, "Tom").result.value()._id;
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldPetName, id, "나비"));
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldPetStatus, id, 40));
  EXPECT_TRUE(Ask(&Client::UpdateMyWorldPetActive, id, true));
  const VornAIPetData pet = Ask(&Client::GetMyWorldActivePetData).result.value();
  EXPECT_EQ(std::tuple(pet.name, pet.status, pet.PetType()), std::tuple("나비", 40, PetType::Cat));
  // The server's stamp may lie a little before or after this clock, hence the absolute difference;
  // a time read in the wrong zone would miss by more than ten minutes.
  EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - pet.lastStatusUpdatedAt.moment),
            std::chrono::minutes(10));
}

TEST_F(AgainstLocalServer, AZoneAndTheStaticFilesAreReadWithoutALogin) {
  EXPECT_EQ(Ask(&Client::DownloadVornZoneData, "zone-test").value().GetXSectionCount(), 2);
  EXPECT_FALSE(Ask(&Client::DownloadVornZoneData, "nowhere"));
  EXPECT_EQ(Ask(&Client::GetZoneSpawnPosition, "zone-test").value().z, 10);
  const VornSectionData section = Ask(&Client::DownloadSectionData, "zone-test", 0, 0).value();
  EXPECT_EQ(Ask(&Client::DownloadBlockDataFileInSection, section.blocks).value().size(), 16u * 29);
  EXPECT_THAT(AsText(Ask(&Client::DownloadStaticDataFileInSection, section.statics).value()),
              testing::EndsWith("Bench"));

  std::vector<VornVoxelObjectData> buildings;
  // This operation hands out a routine for the caller to start. The client does not count it as
  // pending, so the handle is awaited instead of Settle.
  const RoutineHandle listing = client.Start(
      client.DownloadVoxelDataInSectionRoutine(section._id, {*this, [&](auto& list) { buildings = list; }}));
  ASSERT_TRUE(StepUntil([&] { return !listing.Running(); }));
  EXPECT_EQ(buildings.at(0).name, "Town hall");

  EXPECT_FALSE(Ask(&Client::DownloadPoolingCache, "zone-test"));
  EXPECT_TRUE(Ask(&Client::UploadPoolingCache, "zone-test", ToBytes("pools")));
  EXPECT_EQ(Ask(&Client::DownloadPoolingCache, "zone-test"), ToBytes("pools"));

  EXPECT_GT(Ask(&Client::GetServerVersion).AndroidVersion, 0);
  EXPECT_TRUE(Ask(&Client::NPCInfomationDownload));
  for (const char* missions : {"/dailyQuestSeoulVer2.json", "/dailyQuestBusan.json"}) {
    EXPECT_GE(Ask(&Client::DownloadDailyQuestList, missions).typeC.size(), 2u);
  }
}

}  // namespace
}  // namespace vorn
