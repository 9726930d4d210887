/*
 * Serves the account routes for people who sign in with a password. Handlers take a Call, end the
 * request through Require when a check fails, and return JSON, tokens or Done. Register, LogIn and
 * ChangePassword open their own transactions, after the password work is done, so their routes are
 * marked OutsideTransaction; the other handlers open none. Handlers that read call.userId are
 * registered with ForUsers.
 */
#include "server/api/api.h"
#include "server/store/credentials.h"
#include "server/store/users.h"

namespace vorn {
namespace {

std::string NewPassword(const Fields& form, std::string_view name) {
  std::string password = form.Text(name);
  Require(!password.empty(), Status::BadRequest, "The password is empty");
  return password;
}

Response Register(const Call& call) {
  const std::string password = NewPassword(call.form, "password");
  Require(password == call.form.Text("password_confirmation"), Status::BadRequest, "The passwords differ");
  // Hashing happens here, before Transact, so no transaction is open while it runs.
  const NewUser user{call.form.Text("email"), call.form.Text("username"), HashPassword(password),
                     call.form.OptionalText("phone", kMaxPhoneLength)};
  call.db.Transact([&] { AddPlayer(call.db, user); });
  return Json::Object{{"status", "registered"}, {"success", true}};
}

Response LogIn(const Call& call) {
  const auto user = call.db.First("SELECT _id, passwordHash FROM users WHERE email = ?", call.query.Text("email"));
  // An unknown e-mail and a wrong password share one status and message. The order of the && also
  // keeps an empty user from being dereferenced.
  Require(user && IsPassword(call.query.Text("password"), user->Text("passwordHash")), Status::Unauthorized,
          "Wrong e-mail or password");
  AuthData tokens;
  call.db.Transact([&] { tokens = OpenSession(call.db, user->Text("_id")); });
  return tokens;
}

Response Refresh(const Call& call) { return RefreshSession(call.db, call.form.Text("refresh_token")); }

Response InfoOf(const Row& user) {
  return UserModel::UserInfo{user.Text("_id"), user.Text("username"), user.Text("email"), user.Text("type")};
}

Response UserInfo(const Call& call) { return InfoOf(UserById(call.db, call.userId)); }

Response UserInfoByEmail(const Call& call) { return InfoOf(UserByEmail(call.db, call.query.Text("email"))); }

Response VerifyEmail(const Call& call) {
  return Json::Object{{"taken", IsEmailTaken(call.db, call.query.Text("email"))}};
}

Response VerifyNickname(const Call& call) {
  return Json::Object{{"taken", IsNicknameTaken(call.db, call.query.Text("username"))}};
}

Response ChangePassword(const Call& call) {
  // The current password is asked for although the caller is signed in, so holding a token is not
  // enough to change it.
  Require(IsPassword(call.form.Text("password"), UserById(call.db, call.userId).Text("passwordHash")),
          Status::Forbidden, "Wrong password");
  const std::string hash = HashPassword(NewPassword(call.form, "newPassword"));
  // The new hash and the closing of sessions belong together, so they share one transaction. The
  // caller's token is passed along to tell the session making the change from the others.
  call.db.Transact([&] {
    call.db.Run("UPDATE users SET passwordHash = ? WHERE _id = ?", hash, call.userId);
    CloseOtherSessions(call.db, call.userId, call.token);
  });
  return Done();
}

Response Freeze(const Call& call) {
  call.db.Run("UPDATE users SET frozen = 1 WHERE _id = ?", call.userId);
  // The user's row stays and is only flagged, while the offers with this user as seller are
  // deleted.
  call.db.Run("DELETE FROM offers WHERE sellerId = ?", call.userId);
  return Done();
}

}  // namespace

void AddSignInRoutes(Router& router) {
  router.Post("/auth/register", Register).OutsideTransaction();
  router.Post("/auth/login", LogIn).OutsideTransaction();
  router.Post("/auth/token/refresh", Refresh);
  router.Get("/auth/user-info", UserInfo).ForUsers();
  router.Get("/auth/email/verify", VerifyEmail);
  router.Get("/auth/username/verify", VerifyNickname);
  router.Post("/auth/changepassword", ChangePassword).ForUsers().OutsideTransaction();
  router.Post("/auth/user/freeze", Freeze).ForUsers();
  router.Get("/internal/leviticus/user/info", UserInfoByEmail).ForAdministrators();
}

}  // namespace vorn
