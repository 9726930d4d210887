/*
 * Answers the requests about a user's own account and lets administrators look up names and give
 * coins. Each handler takes the caller from call.userId and the route's ids from call.ids, and
 * works on the users table, the stored files or the wallet. The account routes with an id in their
 * path compare it with the caller before they write. Access by role is declared beside each route
 * at the end, not in the handlers.
 */
#include "server/api/api.h"
#include "server/store/stored_files.h"
#include "server/store/users.h"
#include "server/store/wallet.h"

namespace vorn {
namespace {

constexpr size_t kMaxAvatarText = 1024;

Response MyPage(const Call& call) {
  auto page = UserById(call.db, call.userId).As<MyPageInfo>();
  // The picture is kept among the stored files, not in the user's row, so it is looked up
  // separately.
  page.profilePic = ProfilePictureOf(call, call.userId);
  return page;
}

Response CoinBalance(const Call& call) { return UserById(call.db, call.userId).As<VornCoin>(); }

Response CashBalance(const Call& call) { return UserById(call.db, call.userId).As<VornCash>(); }

Response NameOfUser(const Call& call) { return UserById(call.db, call.ids[0]).As<OtherUserId>(); }

// Has to be called before anything is written: a mismatch ends the request with Forbidden.
void RequireOwnAccount(const Call& call) {
  Require(call.ids[0] == call.userId, Status::Forbidden, "The account is somebody else's");
}

Response SetNickname(const Call& call) {
  RequireOwnAccount(call);
  RenameUser(call.db, call.userId, call.form.Text("username"));
  return Done();
}

Response SetPhone(const Call& call) {
  RequireOwnAccount(call);
  call.db.Run("UPDATE users SET phone = ? WHERE _id = ?", call.form.Text("phone", kMaxPhoneLength), call.userId);
  return Done();
}

Response SetPicture(const Call& call) {
  // Stored under the kind that ProfilePictureOf looks for and the profile-pic route serves.
  PutFile(call.db, call.userId, file_kind::kProfilePicture, call.form.File("picture"));
  return Done();
}

// The configuration is parsed and written out again, so what reaches the column is the form of
// UserAvatarData and not the text that was sent. The text's length is limited before parsing, the
// number of parts after it.
Response SetAvatar(const Call& call) {
  const UserAvatarData avatar{
      call.form.Integer("charType", 0, kCharacterTypeCount - 1),
      ParseJson<std::vector<CustomizerConfiguration>>(call.form.Text("customCfg", kMaxAvatarText))};
  Require(avatar.customCfg.size() <= kPartCount, Status::BadRequest, "The avatar has too many parts");
  call.db.Run("UPDATE users SET avatar = ? WHERE _id = ?", ToJson(avatar), call.userId);
  return Done();
}

/// A user who has not dressed up yet has no record: that is an answer of null, not a failure.
Response Avatar(const Call& call) { return ToJson(UserById(call.db, call.userId).As<MyPageInfo>().avatar); }

Response GiveCoins(const Call& call, std::string receiverId) {
  // The amount is read with a minimum of 0 before anything is credited, so a gift cannot take
  // coins away.
  const UserTransaction gift{std::move(receiverId), call.form.Integer("vornCoin", 0),
                             call.form.OptionalText("customMessage")};
  Credit(call.db, gift.receiverId, {.coin = gift.vornCoin}, gift.customMessage);
  return gift;
}

Response GiveCoinsById(const Call& call) { return GiveCoins(call, call.form.Text("receiverId")); }

Response GiveCoinsByEmail(const Call& call) {
  // Only the way to the receiver differs: the address is turned into the user's id, and the rest
  // is shared.
  return GiveCoins(call, UserByEmail(call.db, call.form.Text("email")).Text("_id"));
}

}  // namespace

void AddAccountRoutes(Router& router) {
  router.Get("/api/v2/page/user/info", MyPage).ForUsers();
  router.Get("/api/v2/my-account/vorn-coin/balance", CoinBalance).ForUsers();
  router.Get("/api/v2/page/my-account/vorn-cash/balance", CashBalance).ForUsers();
  router.Post("/api/v2/page/user/{}/username", SetNickname).ForUsers();
  router.Post("/api/v2/page/user/{}/phone", SetPhone).ForUsers();
  router.Post("/api/v2/profile-pic", SetPicture).ForUsers().WithUploads();
  router.Get("/api/v2/profile-pic/{}", ServeFile(file_kind::kProfilePicture));
  router.Post("/api/v2/user/avatarInform", SetAvatar).ForUsers();
  router.Get("/api/v2/user/avatarInform", Avatar).ForUsers();
  router.Get("/api/v2/user/{}/username", NameOfUser).ForAdministrators();
  router.Post("/internal/leviticus/transaction/money-to-user", GiveCoinsById).ForAdministrators();
  router.Post("/internal/leviticus/transaction/money-to-user/with-email", GiveCoinsByEmail).ForAdministrators();
}

}  // namespace vorn
