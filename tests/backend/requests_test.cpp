// Every operation, pinned to what goes over the wire, so that the game suits any back end and not only the local one.

#include <regex>

#include "backend/client_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What an operation does with a body that it cannot parse: NotRead means that the body is not
// looked at, so nothing can go wrong; NoCall that an error is logged and the callback stays
// silent; Fails that the callback gets the same value as for a failed request.
enum class Garbage { NotRead, NoCall, Fails };

/// A good reply, a piece of what the callback then gets, and what a malformed reply does.
struct Success {
  std::string reply;
  // A piece, not the whole: it is searched for in the text that Probe makes of the callback's
  // argument, so a row names one field and is not disturbed by the record's other fields.
  std::string seen;
  Garbage garbage = Garbage::NoCall;
};

/// What the callback gets for a failed request, if it is called, and whether the error text is logged.
struct Failure {
  // A null pointer means that the callback is not called. The text "null" is something else: a
  // call with an empty optional.
  const char* seen;
  bool logged = true;
};

// One row of the table that every test below runs through. The start member is a plain function
// pointer, so a row captures nothing and gets the server and the probe handed in; request has the
// form that Requests::Describe writes.
struct Operation {
  const char* name;
  void (*start)(ServerManager&, Probe&);
  std::string request;
  Success success;
  Failure failure;
};

Success Parsed(std::string reply, std::string seen) { return {reply, seen}; }
Success Unparsed(std::string seen) { return {"any bytes", seen, Garbage::NotRead}; }
Success Vital(Success plain) { return {plain.reply, plain.seen, Garbage::Fails}; }
Success Vital(std::string reply, std::string seen) { return Vital(Parsed(reply, seen)); }
// Puts the item into an array of one. The expected piece stays the item's own, as it is searched
// for within the list's text. Like Under, it does not carry over the item's Garbage, which goes
// back to NoCall; Vital therefore has to be the outermost call.
Success ListOf(Success item) { return {"[" + item.reply + "]", item.seen}; }
Success Under(std::string key, Success inner) { return {fmt::format(R"({{"{}":{}}})", key, inner.reply), inner.seen}; }

// The reply is the very member the callback should show: Exact("vornCoin", "7") sends
// {"vornCoin":7} and looks for "vornCoin":7. The value is JSON as written, which is why the
// default carries its own quotes.
Success Exact(std::string key, std::string value = R"("text")") {
  const std::string member = fmt::format(R"("{}":{})", key, value);
  return {"{" + member + "}", member};
}

// Sends the key in capitals but expects the record's spelling, which proves that the operation
// ignores the case of keys: AnyCase("ownerId") sends {"OWNERID":"text"} and looks for
// "ownerId":"text". A row with Exact leaves that question open.
Success AnyCase(std::string key, std::string value = R"("text")") {
  std::string shouted = key;
  for (char& letter : shouted) letter = static_cast<char>(std::toupper(letter));
  return {Exact(shouted, value).reply, Exact(key, value).seen};
}

const Success kUnread = Unparsed("true");
const Success kRaw = Unparsed("any bytes");
// Here success depends on the body too. The row with the title "refused" shows the other side: a
// reply without a result counts as false.
const Success kVerdict = Vital(R"({"Result":true})", "true");
constexpr Failure kNoCall{nullptr}, kFalse{"false"}, kNull{"null"};
constexpr Failure kFalseQuietly{"false", false}, kNullQuietly{"null", false};

const Bytes kA = {'A'}, kB = {'B'}, kPng = ToBytes("\x89PNG\r\n\x1A\n!");
const auto kHouse = VornVoxelObjectData::Approved("v", "u", "n");
// 0.1f is not exact in binary, and its row expects "x":0.1: the number must be written in the
// shortest form that reads back as the same float, not widened to a double. The ids are left unset
// because the operation fills in the section and the building from its own arguments.
VornVoxelPublishingData placement{.position = {0.1f, 0, -5}};

/// The last request that was handed out as a routine, which the client does not count among its own.
RoutineHandle handedOut;

// Makes a row's first two fields from one call: its source text as the name, and a lambda that
// performs it. The lambda's parameters are called s and p, so a row may use both, as in s.apiHost.
// It captures nothing and so turns into the function pointer that Operation::start wants.
#define CALL(...) #__VA_ARGS__, [](ServerManager& s, Probe& p) { s.__VA_ARGS__; }

// The expected requests pin the encoding as well as the route: a space becomes %20, ids in a path
// are escaped so that "../u?" stays one segment, and ".." alone becomes %2E%2E. Some operations
// have two rows for two outcomes, such as a rented block and a free one. The word user stands for
// the signed-in user's token and admin for the secret key; a row without them expects neither to
// be sent. The rows also serve the failure tests, so a new operation needs its failure value here
// too.
const Operation kOperations[] = {
    // The client itself and the account.
    {CALL(GetServerVersion(p)), "GET /StreamingAssets/projectVersion.json", AnyCase("IOSVersion", "7"), kNoCall},
    {CALL(LoginQuelMarin("a+b@c.d", "hunter&2 ü", p)),
     "POST /auth/login?email=a%2Bb%40c.d&password=hunter%262%20%C3%BC", Vital("{}", "true"), kFalse},
    {CALL(SocialLogin(R"({"type":"x"})", p)), R"(POST /auth/social-login json {"type":"x"})", Vital("{}", "true"),
     kFalseQuietly},
    {CALL(GetUserInfo(p)), "GET /auth/user-info user", Exact("username"), kNoCall},
    {CALL(GetUserInfo("given", p)), "GET /auth/user-info Authorization=bearer given", Exact("username"), kNoCall},
    {CALL(SignUpVerifyEmail("a+b@c.d", p)), "GET /auth/email/verify?email=a%2Bb%40c.d",
     Parsed(R"({"Taken":true})", "true"), kNoCall},
    {CALL(SignUpVerifyUsername("a b", p)), "GET /auth/username/verify?username=a%20b",
     Parsed(R"({"taken":false})", "false"), kNoCall},
    {CALL(SignUpAccount({"e@f", 0, "hunter1", "hunter2", "ann", "+82 10"}, p)),
     "POST /auth/register form agreeTerms=1&email=e%40f&email_verified=1&password=hunter1&"
     "password_confirmation=hunter2&username=ann&phone=%2B82%2010",
     kUnread, kFalse},
    {CALL(GetMyPageInfo(p)), "GET /api/v2/page/user/info user", Exact("walletAddress"), kNoCall},
    {CALL(GetUserCoin(p)), "GET /api/v2/my-account/vorn-coin/balance user", Exact("vornCoin", "7"), kNoCall},
    {CALL(GetUserCash(p)), "GET /api/v2/page/my-account/vorn-cash/balance user", Exact("vornCash", "7"), kNoCall},
    {CALL(UpdateNickname("ann", p)), "POST /api/v2/page/user/me/username user form username=ann",
     Parsed(R"({"Success":true})", "true"), kFalse},
    {CALL(UpdatePhone("null", p)), "POST /api/v2/page/user/me/phone user form phone=null",
     Parsed(R"({"success":false})", "false"), kFalse},
    {CALL(UpdatePassword("hunter1", "hunter2", p)),
     "POST /auth/changepassword user form newPassword=hunter2&password=hunter1", Parsed(R"({"success":true})", "true"),
     kFalse},
    {CALL(UpdateThumbnail(kPng, p)), "POST /api/v2/profile-pic user parts picture:picture.png:image/png=PNG", kUnread,
     kFalse},
    {CALL(FreezeAccount(p)), "POST /auth/user/freeze user", kUnread, kFalse},
    {CALL(GetOtherUserId("../u?", p)), "GET /api/v2/user/..%2Fu%3F/username admin", Exact("username"), kNoCall},
    {CALL(GetUserId("e@f", p)), "GET /internal/leviticus/user/info?email=e%40f admin", kRaw, kNoCall},
    {CALL(UploadUserAvatarData({8, {{1, -1}}}, p)),
     "POST /api/v2/user/avatarInform user form charType=8&"
     "customCfg=%5B%7B%22partIdx%22%3A1%2C%22partDetails%22%3A-1%7D%5D",
     kUnread, kFalse},
    {CALL(DownloadUserAvatarData("unsent", p)), "GET /api/v2/user/avatarInform user", Exact("charType", "7"), kNull},
    {CALL(UsableAvatarDownload(p)), "GET /StreamingAssets/UsableAvatar.json", Exact("userId"), kNoCall},

    // Buildings.
    {CALL(UploadVoxelObjectData("집", kA, kB, kPng, p)),
     "POST /api/v2/voxel-object-data user parts name=집 originalData:originalData.dat:application/octet-stream=A "
     "optimizedData:optimizedData.dat:application/octet-stream=B thumbnail:thumbnail.png:image/png=PNG",
     kRaw, Failure{""}},
    {CALL(UpdateVoxelObjectData("v", kA, kB, kA, p)),
     "POST /api/v2/voxel-object-datum/v user parts originalData:originalData.dat:application/octet-stream=A "
     "optimizedData:optimizedData.dat:application/octet-stream=B "
     "thumbnail:thumbnail.dat:application/octet-stream=A",
     kUnread, kFalse},
    {CALL(UpdateVoxelObjectZoneId("z", "v", p)), "POST /api/v2/voxel-object-data/v/assign-zone user form zone_id=z",
     kUnread, kFalse},
    {CALL(DeleteVoxelObjectData("..", p)), "DELETE /api/v2/voxel-object-datum/%2E%2E user", kUnread, kFalse},
    {CALL(DownloadVoxelObjectsByUserId("u", p)), "GET /api/v2/voxel-object-data?ownerId=u", ListOf(AnyCase("ownerId")),
     kNoCall},
    {CALL(DownloadVoxelObjectData("v", p)), "GET /api/v2/voxel-object-datum/v", AnyCase("babylonDataAssetId"), kNoCall},
    {CALL(DownloadVoxelObjectsAll("z", p)), "GET /api/voxel-object-data?zoneId=z", ListOf(AnyCase("_id")), kNoCall},
    {CALL(DownloadOriginalVoxelData(kHouse.OriginaldDataUrl(), p)),
     "GET /api/v2/voxel-object-datum/v/original-data user", kRaw, kNoCall},
    {CALL(DownloadOptimizedVoxelData(kHouse.OptimizedDataUrl(), p)), "GET /api/v2/voxel-object-datum/v/optimized-data",
     kRaw, kNoCall},
    {CALL(DownloadVoxelObjectThumbnail(kHouse.ThumbnailUrl(), p)), "GET /api/v2/voxel-object-datum/v/thumbnail", kRaw,
     kNullQuietly},
    {CALL(IncreaseVoxelObjectLikeData("v", p)), "POST /api/v2/voxel-object-datum/v/visit user form", kUnread, kFalse},
    {CALL(DecreaseVoxelObjectLikeData("v", p)), "POST /api/v2/voxel-object-datum/v/unVisit user form", kUnread, kFalse},
    {CALL(VoxelObjectLikeCountData("v", p)), "GET /api/v2/voxel-object-datum/v/visitCount user",
     Exact("userVisited", "true"), kNoCall},
    {CALL(VoxelObjectWebLikeCountData("v", p)), "GET /api/v2/voxel-object-datum/v/count user", Exact("count", "7"),
     kNoCall},
    {CALL(DeployVoxelObjectOnZone("z", kHouse, p)),
     R"(POST /api/voxel-object-data/v/z user {"_id":"v","ownerId":"u","name":"n","position":{"x":0.0,"y":0.0,)"
     R"("z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"scale":{"x":0.0,"y":0.0,"z":0.0},"approved":true,)"
     R"("published":false,"babylonDataAssetId":""})",
     kUnread, kFalse},
    {CALL(DownloadVoxelObjectsDataIdByUserId("u", p)), "GET /api/v2/user/u/voxel-object-data/ids", Parsed("[]", "[]"),
     kNull},
    {CALL(GetVoxelObjectsLikesByUserId(p)), "GET /api/v2/my-account/liked-voxel-object-data user",
     AnyCase("count", "7"), kNull},
    {CALL(UploadGLBData("v", kA, p)),
     "POST /api/v2/voxel-object-datum/v/glb user parts glb:glb.dat:application/octet-stream=A", kRaw,
     Failure{"", false}},
    {CALL(UploadGlbVoxelData(kA, "v", p)),
     "POST /api/v2/voxel-object-datum/v/babylon-data user parts babylonData:v.glb:application/octet-stream=A", kUnread,
     kFalse},

    // Deals, placements and land.
    {CALL(MakeVoxelPlaceaDeal("v", "hi", p)), "POST /api/v2/voxel-object-datum/v/place-deal user form customMessage=hi",
     Exact("sellerId"), kNoCall},
    {CALL(MakeVoxelPlaceaDeal("v", 500, "hi", p)),
     "POST /api/v2/voxel-object-datum/v/place-deal user form customMessage=hi&vornCoin=500", Exact("sellerId"),
     kNoCall},
    {CALL(MakeVoxelPlaceaDeal("v", 500, p)),
     "POST /api/v2/voxel-object-datum/v/place-deal user form customMessage=&vornCoin=500", Exact("sellerId"), kNoCall},
    {CALL(GetVoxelMaximumPlace("v", p)), "GET /api/v2/voxel-object-datum/v/max-possible-price user",
     Exact("maxPrice", "7"), kNoCall},
    {CALL(CancelVoxelPlaceaDeal("v", p)), "DELETE /api/v2/voxel-object-datum/v/place-deal user", kUnread, kFalse},
    {CALL(GetVoxelPlaceaDealList(p)), "GET /api/v2/voxel-object-data-deals",
     Under("data", ListOf(Exact("nextVoxelObjectDataOwnershipId"))), kNoCall},
    {CALL(GetVoxelOwnershipHistory("v", p)), "GET /api/v2/voxel-object-datum/v/ownership-history",
     Under("data", ListOf(Exact("startedAt"))), kNoCall},
    {CALL(BuyOtherUsersVoxelObject("d", p)), "POST /api/v2/voxel-object-data-deal/d/deal user", Exact("ownerId"),
     kNoCall},
    {CALL(DownloadVoxelPublishingDataByUserId("u", p)), "GET /api/v2/user/u/voxel-object-data/published-status",
     ListOf(AnyCase("sectionId")), kNull},
    {CALL(UploadVoxelPublishingData("s", "v", placement, p)),
     R"(POST /api/v2/voxel-object-datum/v/publish user json {"_id":"","sectionId":"s","voxelObjectDatumId":"v",)"
     R"("position":{"x":0.1,"y":0.0,"z":-5.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"scale":{"x":0.0,)"
     R"("y":0.0,"z":0.0}})",
     kUnread, kFalse},
    {CALL(DeleteVoxelPublishingData("v", p)), "DELETE /api/v2/voxel-object-datum/v/publish user", kUnread, kFalse},
    {CALL(DownloadBlockRentalshipByUserId("u", p)), "GET /api/v2/user/u/block-information-rentalships",
     ListOf(AnyCase("blockInformationId")), kNull},
    {CALL(DownloadBlockRentalship("b", p)), "GET /api/v2/block-information/b/rentalship-status", AnyCase("renterId"),
     kNullQuietly},
    {CALL(DownloadBlockRentalship("free", p)), "GET /api/v2/block-information/free/rentalship-status",
     Parsed("null", "null"), kNullQuietly},
    {CALL(CreateBlockRentalship("b", true, p)), "POST /api/v2/block-information/b/rent user form firstBlockForFree=1",
     kUnread, kFalse},
    {CALL(CreateBlockRentalship("b", false, p)), "POST /api/v2/block-information/b/rent user form firstBlockForFree=0",
     kUnread, kFalse},
    {CALL(DeleteBlockRentalship("b", p)), "POST /api/v2/block-information/b/refund user", kUnread, kFalse},

    // Missions, quests and attendance.
    {CALL(DownloadDailyQuestList("/a/dailyQuestBusan.json", p)), "GET /StreamingAssets/a/dailyQuestBusan.json no-cache",
     Parsed(R"({"TYPEB":[{}]})", R"("endPoint":1)"), kNoCall},
    {CALL(GetUserDailyQuest(p)), "GET /api/v2/my-account/daily-reward-plan/today user",
     Unparsed(R"({"data":[],"clearCount":0)"), kNoCall},
    {CALL(GetAllQuest(p)), "GET /packaged/Quests.json", Parsed("{}\n{\"SUCCEED\":true}\n", R"("succeed":true},null])"),
     kNoCall},
    {CALL(CreateUserQuestList({}, p)),
     "POST /packaged/me.json form "
     "%7B%22_id%22%3Anull%2C%22userId%22%3Anull%2C%22succeedList%22%3A%5B%5D%2C%22unresolvedList%22%3A%5B%5D%7D",
     kUnread, kFalse},
    {CALL(ReviseLoginUserQuestListConditon({.userId = "me"}, p)),
     R"(PUT /packaged/me.json {"_id":null,"userId":"me","succeedList":[],"unresolvedList":[]})", kUnread, kFalse},
    {CALL(GetRewardPlan(p)), "GET /api/v2/my-account/daily-reward-plan/today user", Exact("hasClaimedToday", "true"),
     kNoCall},
    {CALL(GetRewardState(p)), "GET /api/v2/my-account/daily-reward-plan/achieved user", Exact("data", R"(["day"])"),
     kNoCall},
    {CALL(GetReward(p)), "POST /api/v2/my-account/daily-reward-plan/claim user", kUnread, kFalse},
    {CALL(PostRewardPlan({"now", {{"vornCoin", 100}}}, p)),
     R"(POST /internal/leviticus/daily-reward-plan admin json {"startedAt":"now","rewards":[{"type":"vornCoin",)"
     R"("value":100,"Type":"vornCoin","Value":100}]})",
     kUnread, kFalse},

    // Products.
    {CALL(GetProductList(p)), "GET /api/v2/products user", Under("data", ListOf(Exact("name"))), kNoCall},
    {CALL(GetProductListbyType("pet", p)), "GET /api/v2/products?type=pet user", Under("data", ListOf(Exact("type"))),
     kNoCall},
    {CALL(GetProductListbyName("a&b", p)), "GET /api/v2/products?name=a%26b user",
     Under("data", ListOf(Exact("value", "[1]"))), kNoCall},
    {CALL(GetProductInfomationbyproductId("p", p)), "GET /api/v2/product/p user", AnyCase("activeHours", "7"), kNoCall},
    {CALL(PurchaseProduct("p", p)), "POST /api/v2/product/p/purchase user", Under("data", ListOf(Exact("count", "7"))),
     Failure{nullptr, false}},
    {CALL(InsertProduct("p", p)), "POST /api/v2/property/product user form email=me%40example.org&productId=p&count=1",
     ListOf(AnyCase("count", "7")), kNull},
    {CALL(InsertProduct("p", 3, p)),
     "POST /api/v2/property/product user form email=me%40example.org&productId=p&count=3",
     ListOf(AnyCase("count", "7")), kNull},
    {CALL(RefundProduct("o", p)), "DELETE /api/v2/property/o user", kUnread, kFalse},
    {CALL(RemoveProduct("o", "p", p)), "DELETE /api/v2/property/o/product/p/drop user", kUnread, kFalse},
    {CALL(RemoveProduct("o", p)), "DELETE /api/v2/property/o/drop user", kUnread, kFalse},
    {CALL(GetInventoryItemLoginedUser(p)), "GET /api/v2/my-account/properties/count user",
     Under("data", ListOf(Exact("productId"))), kNoCall},
    {CALL(GetInventoryItemOtherUser("u", p)), "GET /api/v2/user/u/properties user",
     Under("data", ListOf(Exact("userId"))), kNoCall},
    {CALL(ItemThumbNailPathDownload(p)), "GET /StreamingAssets/productInfoAndroid.json no-cache",
     Parsed("\n{\"NAME\":\"a\"}\n\n", R"([{"name":"a")"), kNoCall},
    {CALL(CreateProduct(VornProduct::Named("n", ItemType::petItem), p)),
     "POST /internal/leviticus/product admin form name=n&type=petItem&description=&vornCoin=0&activeHours=0&"
     "value=null",
     kUnread, kFalse},
    {CALL(CreateProduct(VornProductClient{"n", "bag", "x", 5, "d", 2}, p)),
     "POST /internal/leviticus/product admin form name=n&type=bag&description=d&vornCoin=5&activeHours=2&"
     "value=%22x%22",
     AnyCase("vornCoin", "7"), kNoCall},
    {CALL(DeleteProduct("p", p)), "DELETE /internal/leviticus/product/p admin", kUnread, kFalse},
    {CALL(CreateProductDiscount({.productId = "p"}, p)),
     R"(POST /internal/leviticus/product-discount admin {"_id":null,"productId":"p","discountedVornCoin":0,)"
     R"("startedAt":null,"endedAt":null,"minQuantity":0})",
     kUnread, kFalse},
    {CALL(DeleteProductDiscount("p", p)), "DELETE /internal/leviticus/product-discount/p admin", kUnread, kFalse},
    {CALL(InsertProductInternal("e", "p", p)), "POST /internal/leviticus/gift-for-user admin form email=e&productId=p",
     kUnread, kFalse},
    {CALL(InsertVornmoney("e", 9, p)),
     "POST /internal/leviticus/transaction/money-to-user/with-email admin form email=e&vornCoin=9", kUnread, kFalse},
    {CALL(SendToMoneybyUserId({"u", 9, "rewardBox"}, p)),
     "POST /internal/leviticus/transaction/money-to-user admin form receiverId=u&vornCoin=9&"
     "customMessage=rewardBox",
     Exact("receiverId"), kNoCall},

    // The personal world and pets.
    {CALL(GetMyWorldData(p)), "GET /api/v2/user/my-world user",
     Under("result", Under("myWorldVoxel", ListOf(AnyCase("positionIndex", "7")))), kNoCall},
    {CALL(GetMyWorldDataById("w", p)), "GET /api/v2/user/my-world/w user", Under("result", AnyCase("likeCount", "7")),
     Failure{R"({"result":null})"}},
    {CALL(GetMyWorldDataMyPage(p)), "GET /api/v2/page/my-account/my-world user",
     Under("result", AnyCase("visits", "7")), kNull},
    {CALL(GetAllMyWorldData(1, 8, "like", p)),
     "GET /api/v2/page/my-account/all-my-world?page=1&limit=8&order=like user",
     Under("result", AnyCase("lastPage", "7")), kNull},
    {CALL(UpdateMyWorldType(MyWorldType::Indoor, p)), "POST /api/v2/user/my-world/type user form type=indoor", kVerdict,
     kFalse},
    {CALL(UpdateMyWorldTitle("t", p)), "POST /api/v2/user/my-world/title user form title=t", kVerdict, kFalse},
    {CALL(UpdateMyWorldTitle("refused", p)), "POST /api/v2/user/my-world/title user form title=refused",
     Vital("{}", "false"), kFalse},
    {CALL(UpdateMyWorldTheme(2, p)), "POST /api/v2/user/my-world/theme user form themeIndex=2", kVerdict, kFalse},
    {CALL(UpdateMyWorldThumbnail(kPng, p)),
     "POST /api/v2/user/my-world/thumbnail user parts thumbnail:thumbnail.png:image/png=PNG", kVerdict, kFalse},
    {CALL(UpdateVoxelData("s", {.scale = XYZ(1, 1, 1)}, p)),
     R"(POST /api/v2/user/my-world-voxel/s user json {"voxelObjectDatumId":null,"position":null,"rotation":null,)"
     R"("scale":{"x":1.0,"y":1.0,"z":1.0}})",
     kVerdict, kFalse},
    {CALL(DeleteVoxelData("s", p)), "DELETE /api/v2/user/my-world-voxel/s user", kVerdict, kFalse},
    {CALL(IncreaseVisitCount("w", p)), "POST /api/v2/user/my-world/w/visit user form", kVerdict, kFalse},
    {CALL(UpdateMyWorldState("private", p)), "POST /api/v2/user/my-world/status user form status=private", kVerdict,
     kFalse},
    {CALL(LikeMyWorld("w", p)), "POST /api/v2/user/my-world/w/like user form", kUnread, kFalse},
    {CALL(CreateMyWorldPetData("p", "Rex", p)), "POST /api/v2/user/my-pet user form productId=p&name=Rex",
     Under("result", AnyCase("status", "7")), kNoCall},
    {CALL(UpdateMyWorldPetName("d", "Rex", p)), "POST /api/v2/user/my-pet/d/name user form data=Rex", kVerdict, kFalse},
    {CALL(UpdateMyWorldPetStatus("d", 90, p)), "POST /api/v2/user/my-pet/d/status user form data=90", kVerdict, kFalse},
    {CALL(UpdateMyWorldPetActive("d", false, p)), "POST /api/v2/user/my-pet/d/active user form data=false", kVerdict,
     kFalse},
    {CALL(GetMyWorldPetData(p)), "GET /api/v2/user/my-pet user",
     Under("result", ListOf(AnyCase("lastStatusUpdatedAt", R"("2024-05-01T09:30:00.250Z")"))), kNoCall},
    {CALL(GetMyWorldActivePetData(p)), "GET /api/v2/user/my-pet/active user",
     Under("result", AnyCase("active", "true")), kNoCall},

    // The map.
    {CALL(DownloadVornZoneData("z", p)), "GET /api/v2/zone/z", Vital(Exact("xSectionLength", "7")), kNull},
    {CALL(GetZoneSpawnPosition("z", p)), "GET /api/v2/zone/z/start-position", Vital(Exact("z", "2.5")), kNull},
    {CALL(DownloadZoneList(p)), "GET /api/v2/zones/name-id-list", Exact("seoul"), kNoCall},
    {CALL(DownloadZoneInfoList(p)), "GET /internal/zone", Exact("seoul"), kNoCall},
    {CALL(DownloadVornZoneList(p)), "GET /internal/zone", Exact("seoul"), kNoCall},
    {CALL(CreateZone("{}", p)), "POST /internal/genesis admin json {}", kUnread, kFalse},
    {CALL(UplaodZoneData("{}", p)), "POST /internal/exodus admin json {}", kUnread, kFalse},
    {CALL(DownloadSectionDataAllInZone("z", p)), "GET /api/v2/zone/z/sections", ListOf(Exact("blocks")), kNoCall},
    {CALL(DownloadSectionData("z", 0, 3, p)), "GET /api/v2/section?zoneId=z&xIndex=0&yIndex=3", Vital(Exact("statics")),
     kNull},
    {CALL(GetSectionIdxBySectionId("s", p)), "GET /api/v2/section/s", Exact("yIndex", "7"), kNoCall},
    {CALL(DownloadBlockDataFileInSection(s.apiHost + "/a%2Fb?c=d", p)), "GET /api/a%2Fb?c=d", kRaw, kNull},
    {CALL(DownloadStaticDataFileInSection(s.apiHost + "/statics", p)), "GET /api/statics", kRaw, kNullQuietly},
    {CALL(DownloadBlocksInfoInSection("s", p)), "GET /api/v2/section/s/block-informations",
     Vital("[]", R"({"vornBlockInfoArr":[]})"), kNull},
    {"DownloadVoxelDataInSectionRoutine",
     [](ServerManager& s, Probe& p) { handedOut = s.Start(s.DownloadVoxelDataInSectionRoutine("s", p)); },
     "GET /api/v2/section/s/voxel-object-data", ListOf(AnyCase("name")), kNoCall},
    {CALL(DownloadMiniMap(s.apiHost + "/map", p)), "GET /api/map", kRaw, kNoCall},
    {CALL(DownloadVornStaticObjectDataAll("z", p)), "GET /internal/static-object-data?zone_id=z",
     Under("data", ListOf(Exact("resourcePath"))), kNoCall},
    {CALL(DownloadPoolingCache("z", p)), "GET /api/v2/zone/z/cache/download", kRaw, kNullQuietly},
    {CALL(UploadPoolingCache("z", kA, p)),
     "POST /internal/leviticus/zone/z/cache admin parts cache:cache.dat:application/octet-stream=A", kUnread, kFalse},
    {CALL(NPCInfomationDownload(p)), "GET /StreamingAssets/NpcInfo.json no-cache",
     Under("infomations", ListOf(Exact("dialogue_en", R"(["Hi"])"))), kNull},
    {CALL(NPCDialogDownload(p)), "GET /StreamingAssets/Npcdialog.json", Parsed(R"(["Hi"])", R"(["Hi"])"), kNoCall},
};

/// "name=value" for each text of a multipart body, and "name:file:type=content" for each file.
std::string DescribeParts(const std::string& body, const std::string& boundary) {
  // Groups: 1 the name, 2 the file name, 3 the content type, 4 the content. The class [^] matches
  // line breaks too, and the lazy repetition ends the content at the first boundary. The lookahead
  // leaves this boundary in place, since the next part begins with it. The boundary goes into the
  // pattern as it stands, so it may hold no characters with a meaning in a regex.
  const std::regex part("--" + boundary + "\r\nContent-Disposition: form-data; name=\"(\\w+)\"" +
                        "(?:; filename=\"(.+)\"\r\nContent-Type: (.+))?\r\n\r\n([^]*?)\r\n(?=--" + boundary + ")");
  std::string text = "parts";
  std::string rest = body;
  // match_continuous ties each match to the start of rest, so stray bytes between two parts end
  // the loop instead of being skipped.
  for (std::smatch match; std::regex_search(rest, match, part, std::regex_constants::match_continuous);
       rest = match.suffix()) {
    // Group 2 is unmatched for a plain text, which then gets the shorter form. The PNG sample is
    // written as "PNG", since its raw bytes would not read well in a row.
    text +=
        match.format(match[2].matched ? " $1:$2:$3=" : " $1=") + (match.str(4) == AsText(kPng) ? "PNG" : match.str(4));
  }
  // What the loop could not read is still in rest. Only the closing boundary, with two more
  // dashes, may be left, so a malformed part fails here.
  EXPECT_EQ(rest, "--" + boundary + "--\r\n");
  return text;
}

// Runs one operation at a time against the listener. Run signs in, starts it, waits for its end
// and returns what the callback got; Describe turns the request that arrived into the form of a
// row; CallsOf gives the calls to expect when it fails. The rows share one listener and one log,
// so a test that counts requests or errors takes them out after each row, or they would count for
// the next.
class Requests : public ClientTest {
 protected:
  /// Method, target, every header that is not the transport's own, and the body, in one line.
  static std::string Describe(const RecordingListener::Request& request) {
    // The key is a header's name together with its value, so a word stands for the expected value
    // alone. A header with another value is written in full, as the row with "bearer given" shows,
    // and a wrong token cannot hide behind "user".
    const std::map<HttpFields::value_type, std::string> kShortNames = {
        {{"Authorization", kToken}, "user"},
        {{"Secret-Key", kAdministrationKey}, "admin"},
        {{"Cache-Control", "no-cache"}, "no-cache"},
        {{"Content-Type", "application/json"}, "json"},
        {{"Content-Type", "application/x-www-form-urlencoded"}, "form"},
    };
    const std::set<std::string> kTransport = {"Host", "Accept", "Accept-Encoding", "Content-Length"};
    constexpr std::string_view kMultipart = "multipart/form-data; boundary=";

    HttpFields headers = request.headers;
    // false sorts before true, so Content-Type comes last. The loop needs that: at a multipart
    // body it returns at once, and headers after it would be lost. The sort is not stable, so a
    // row with two other headers to show could not count on their order.
    std::ranges::sort(headers, {}, [](const auto& header) { return header.first == "Content-Type"; });
    std::string line = request.method + " " + request.target;
    for (const auto& header : headers) {
      const auto& [name, value] = header;
      if (value.starts_with(kMultipart))
        return line + " " + DescribeParts(request.body, value.substr(kMultipart.size()));
      if (!kTransport.contains(name))
        line += " " + (kShortNames.contains(header) ? kShortNames.at(header) : name + "=" + value);
    }
    return request.body.empty() ? line : line + " " + request.body;
  }

  /// What the callback got.
  std::vector<std::string> Run(const Operation& operation) {
    // Set anew for each operation, because an earlier one, such as a login, may have changed the
    // session.
    ActSignedIn();
    // The quest lists are files in this folder; here it is an address of the back end, so that
    // their requests are recorded as well. It follows backEnd, so MoveBackEndTo takes effect with
    // the next Run.
    server.packagedFolder = backEnd + "/packaged";
    operation.start(server, probe);
    // The callback must not come from within the starting call, even when the request is bound to
    // fail, so a caller can finish its own steps first.
    EXPECT_TRUE(probe.calls.empty());
    Settle();
    // The routine row starts its request through s.Start, which Settle does not see, so its handle
    // is awaited separately. For the other rows the handle is not running and this ends at once.
    EXPECT_TRUE(StepUntil([] { return !handedOut.Running(); }));
    return std::exchange(probe.calls, {});
  }

  /// Every address of the back end, the packaged folder's included, at `origin` instead of the listener.
  void MoveBackEndTo(const std::string& origin) {
    // Run reads this for the packaged folder, while the settings below serve the other operations.
    // An address left out would still lead to the listener, which the test of unreachable back
    // ends notices by its request count.
    backEnd = origin;
    buildSettings.apiHost = origin + "/api";
    buildSettings.apiHostv2 = origin + "/api/v2";
    buildSettings.authHost = origin + "/auth";
    buildSettings.internalHost = origin + "/internal";
    buildSettings.streamingAssetsPath = origin + "/StreamingAssets";
  }

  // An empty list for no call, else exactly one. The text is compared whole, unlike the piece of a
  // success: a failed GetMyWorldDataById, for instance, must give {"result":null} and nothing
  // more.
  static std::vector<std::string> CallsOf(Failure failure) {
    return failure.seen ? std::vector<std::string>{failure.seen} : std::vector<std::string>();
  }

  std::string backEnd = listener.Address();
};

TEST_F(Requests, GoOutAsPinnedAndHandTheirReplyOn) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    listener.Answer({.body = operation.success.reply});
    EXPECT_THAT(Run(operation), ElementsAre(HasSubstr(operation.success.seen)));
    // at(0) throws if nothing was sent; that no second request follows is checked with the error
    // statuses below.
    EXPECT_EQ(Describe(listener.TakeRequests().at(0)), operation.request);
  }
}

TEST_F(Requests, AnErrorStatusIsReportedAndItsBodyNotTakenForTheReply) {
  // Counting up gives the first row 421 and the eightieth 500, so both client and server errors
  // occur.
  int status = 420;
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    // A status of its own tells this operation's log line from the others'.
    listener.Answer({.status = ++status, .body = operation.success.reply});
    EXPECT_EQ(Run(operation), CallsOf(operation.failure));
    EXPECT_EQ(Logged(fmt::format("HTTP status {}", status)), operation.failure.logged);
    // One request for each: an error is not answered with a second try.
    EXPECT_EQ(listener.TakeRequests().size(), 1u);
  }
  TakeErrors();
}

TEST_F(Requests, ACutOffReplyIsAFailureEvenIfItsBodyReadsWell) {
  for (const Operation& operation : kOperations) {
    // The body is the one that succeeds in full, so its text alone gives no hint; the operation
    // must notice that the transfer ended early.
    listener.Answer({.body = operation.success.reply, .cutOff = true});
    EXPECT_EQ(Run(operation), CallsOf(operation.failure)) << operation.name;
  }
  TakeErrors();
}

TEST_F(Requests, AnUnreachableOrUntrustedBackEndIsAFailureLikeAnyOther) {
  RecordingListener untrusted(RecordingListener::Security::SelfSigned);
  // Only a client that accepted the self-signed certificate would get this answer, and a login
  // would then report success.
  untrusted.Answer({.body = "{}"});
  TakeWarnings();
  for (const std::string& origin : {RefusingAddress(), untrusted.Address()}) {
    MoveBackEndTo(origin);
    for (const Operation& operation : kOperations) {
      SCOPED_TRACE(fmt::format("{} at {}", operation.name, origin));
      EXPECT_EQ(Run(operation), CallsOf(operation.failure));
      // The transport's reason is logged where an operation logs its error text; a quiet one gives no warning.
      const bool warned = !TakeWarnings().empty();
      // Both logs are emptied for every row, in variables of their own: inside the condition
      // below, a warning would cut the evaluation short and leave the errors to the next row.
      const bool complained = !TakeErrors().empty();
      // For a logged operation a warning or an error will do. For a quiet one the warnings alone
      // decide, and there must be none.
      EXPECT_EQ(operation.failure.logged ? warned || complained : warned, operation.failure.logged);
    }
  }
  // The connection is given up before a request is sent, so the user's token and the secret key do
  // not reach this listener.
  EXPECT_EQ(untrusted.RequestCount(), 0u);
  EXPECT_EQ(listener.RequestCount(), 0u);
}

TEST_F(Requests, AMalformedReplyNeverPassesForARecord) {
  // Three kinds of bad body: not JSON, JSON cut off in the middle, and valid JSON that is a number
  // where a record or a list is due. The last one gets through a parser, so the type has to be
  // checked too.
  for (const char* garbage : {"<html>", R"({"data":[{)", "7"}) {
    listener.Answer({.body = garbage});
    for (const Operation& operation : kOperations) {
      if (operation.success.garbage == Garbage::NotRead) continue;
      SCOPED_TRACE(fmt::format("{} with {}", operation.name, garbage));
      const bool fails = operation.success.garbage == Garbage::Fails;
      // A malformed reply is not the same as a failed request: DownloadUserAvatarData calls back
      // with "null" for an error status, but not at all for a body that it cannot parse.
      EXPECT_EQ(Run(operation), CallsOf(fails ? operation.failure : kNoCall));
      const size_t errors = TakeErrors().size();
      // An operation that stays silent toward its caller must leave a trace: one error, no more.
      // For the others the callback tells.
      if (!fails) EXPECT_EQ(errors, 1u);
    }
  }
}

}  // namespace
}  // namespace vorn
