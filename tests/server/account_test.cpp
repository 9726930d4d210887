/*
 * Drives accounts over HTTP from sign-up to freezing: names and addresses, token refresh, password
 * changes, profile data and social login. Every test starts with a freshly seeded server from the
 * fixture, registers people through it and checks mostly reply statuses. Where a reply cannot
 * tell, the tests look behind the API, at the session rows in the server's database or at the
 * files in its data folder. The Discord test also runs a small login provider in the same process,
 * which has to be listening before the server is started with its address.
 */
#include "server/api/router.h"
#include "server/api_test.h"
#include "server/store/credentials.h"

namespace vorn {
namespace {

using Accounts = ApiTest;

TEST_F(Accounts, EmailAndNicknameAreWellFormedAndUnique) {
  // Asserted, because the cases below need this address and this nickname to be taken.
  ASSERT_EQ(Register("a+b@example.com", "하늘1").status, 200);
  const Visitor bob = NewPlayer("Bob");
  const std::tuple<const char*, const char*, int> kCases[] = {
      {"A+B@example.com", "Other", 409}, {"c@example.com", "bob", 409},  {"c@example", "Other", 400},
      {"c@example.com", "a b", 400},     {"c@example.com", "ㅎㅎ", 400}, {"c@example.com", "", 400},
  };
  for (const auto& [email, name, status] : kCases) EXPECT_EQ(Register(email, name).status, status) << email << name;
  // The plus must travel as %2B, since a bare one in a query reads as a space. "Other" is still
  // free although two refused rows asked for it, so a failed registration reserves nothing.
  EXPECT_EQ(stranger.Get("/auth/email/verify?email=a%2Bb%40example.com")["taken"], true);
  EXPECT_EQ(stranger.Get("/auth/username/verify?username=Other")["taken"], false);

  // Bob is the one asking each time; `id` says whose name he wants to change.
  const auto rename = [&](const std::string& id, const char* name) {
    return bob.Post("page/user/" + id + "/username", {{"username", name}}).status;
  };
  EXPECT_EQ(rename(bob.id, "하늘1"), 409);
  EXPECT_EQ(rename(bob.id, "<b>"), 400);
  // The id belongs to the first account while the token is Bob's, hence 403 and not a complaint
  // about the name.
  EXPECT_EQ(rename(WithTokens(LogIn("a+b@example.com")).id, "Mine"), 403);
  // "BOB" equals his present name once case is ignored, so the uniqueness check has to leave out
  // the user himself.
  EXPECT_EQ(rename(bob.id, "BOB"), 200);
  EXPECT_EQ(admin.Get("user/" + bob.id + "/username")["username"], "BOB");
}

TEST_F(Accounts, TokensRefreshOnceAndEndWithTheAccount) {
  Register("a@example.com", "Ann");
  EXPECT_EQ(LogIn("a@example.com", "wrong").status, 401);
  const Reply first = LogIn("a@example.com");
  // Sent without an Authorization header: the refresh token alone identifies the session.
  const auto refresh = [&](const Reply& tokens) {
    return stranger.Post("/auth/token/refresh", {{"refresh_token", tokens["refreshToken"].AsText()}});
  };
  const Reply second = refresh(first);
  // The first refresh used the token up, so a repeat is refused.
  EXPECT_EQ(refresh(first).status, 401);
  const auto use = [&](const Json& token) {
    // The odd capitals check that the scheme name is matched without regard to case.
    return Visitor{&server, {{"Authorization", "bEARER " + token.AsText()}}}.Get("/auth/user-info").status;
  };
  // Refreshing does not end the older access token, but a refresh token is no substitute for an
  // access token.
  EXPECT_EQ(use(first["token"]), 200);
  EXPECT_EQ(use(second["refreshToken"]), 401);

  const Visitor ann = WithTokens(second);
  // Opens the running server's own database file, to see and alter sessions that the API does not
  // expose.
  Database db(server.DatabaseFile());
  const Digest firstHash = Sha256(AsBytes(first["token"].AsText()));
  const Digest secondHash = Sha256(AsBytes(second["token"].AsText()));
  // Sessions are found by the SHA-256 of their token. Exactly two are live, one from the login and
  // one from the refresh; the attempt with the wrong password added none.
  EXPECT_THAT(LiveTokenHashes(db, ann.id), testing::UnorderedElementsAre(firstHash, secondHash));
  // Moves the expiry into the past instead of waiting for it. Only the first session is touched,
  // as `ann` still needs the second to freeze the account.
  db.Run("UPDATE sessions SET expiresAt = ? WHERE tokenHash = ?", Timestamp(std::chrono::seconds(-1)), firstHash);
  EXPECT_EQ(use(first["token"]), 401);

  EXPECT_EQ(ann.Post("/auth/user/freeze").status, 200);
  // After the freeze the access token is simply unknown (401), whereas refreshing or signing in
  // reaches an account that is closed (403).
  EXPECT_EQ(use(second["token"]), 401);
  EXPECT_EQ(refresh(second).status, 403);
  EXPECT_EQ(LogIn("a@example.com").status, 403);
  EXPECT_THAT(LiveTokenHashes(db, ann.id), testing::IsEmpty());
}

// `ann` and `elsewhere` are two sessions of one account. The change must spare the session that
// made it and end the other one.
TEST_F(Accounts, ANewPasswordNeedsTheOldAndSignsOthersOut) {
  const Visitor ann = NewPlayer("Ann");
  const Visitor elsewhere = WithTokens(LogIn("Ann@example.com"));
  EXPECT_EQ(ann.Post("/auth/changepassword", {{"newPassword", "new"}, {"password", "wrong"}}).status, 403);
  EXPECT_EQ(ann.Post("/auth/changepassword", {{"newPassword", "new"}, {"password", kPassword}})["success"], true);
  // LogIn falls back to kPassword, which is the old password by now.
  EXPECT_EQ(LogIn("Ann@example.com").status, 401);
  EXPECT_EQ(LogIn("Ann@example.com", "new").status, 200);
  EXPECT_EQ(ann.Get("/auth/user-info").status, 200);
  EXPECT_EQ(elsewhere.Get("/auth/user-info").status, 401);
}

TEST_F(Accounts, NoSecretIsStoredOrLoggedInTheClear) {
  Register("a@example.com", "Ann");
  const Reply tokens = LogIn("a@example.com");
  LogIn("a@example.com", "mistyped");
  // The files are read only after the server has ended, so that they hold still and include what
  // it wrote last.
  ASSERT_EQ(server.Stop(), 0);
  for (const auto& file : std::filesystem::directory_iterator(server.DataFolder())) {
    const std::string content(AsText(ReadFile(file).value()));
    // Searches for "sesame" rather than the whole password, because form encoding would alter the
    // spaces and signs around it and hide a logged request from the search. The last entry is the
    // administrator's key.
    for (const std::string& secret : {std::string("sesame"), std::string("mistyped"), tokens["token"].AsText(),
                                      tokens["refreshToken"].AsText(), admin.headers[0].second}) {
      EXPECT_EQ(content.find(secret), std::string::npos) << file.path();
    }
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file.path();
  }
}

TEST_F(Accounts, MyPageShowsAvatarPhoneAndAPictureThatOutlivesThePort) {
  const Visitor ann = NewPlayer("Ann");
  const auto none = ann.Get("user/avatarInform");
  EXPECT_EQ(none.status, 200);
  EXPECT_EQ(none.text, "null") << "a user who has not dressed up has no avatar record";
  // Sent as text inside a form, yet it must come back as nested JSON, just as the text "9" comes
  // back as the number 9.
  const std::string parts = R"([{"partIdx":1,"partDetails":-1}])";
  ann.Post("user/avatarInform", {{"charType", "9"}, {"customCfg", parts}});
  EXPECT_EQ(ann.Get("user/avatarInform").text, R"({"charType":9,"customCfg":)" + parts + "}");
  ann.Post("page/user/" + ann.id + "/phone", {{"phone", "+82 1012345678"}});
  ann.Upload("profile-pic", {{"picture", ToBytes("a face")}});

  // The old port is taken, so the server comes back on another.
  server.Kill();
  // Has to sit between Kill and Start: earlier the server still holds the port, later the server
  // could take it again.
  const Listener squatter({.port = server.HttpPort()});
  server.Start();
  // Ann's token still works after the restart, and her requests find the new port because Begin
  // asks the server for its origin each time.
  const Reply page = ann.Get("page/user/info");
  EXPECT_EQ(page["phone"], "+82 1012345678");
  // The host must follow the new origin, so an address saved at upload time would fail here.
  ASSERT_EQ(page["profilePic"]["host"], server.Origin());
  EXPECT_EQ(stranger.Get(page["profilePic"]["path"].AsText()).text, "a face");
}

Json SocialBody(const char* type, Json meta) { return Json::Object{{"type", type}, {"meta", std::move(meta)}}; }

// Every case claims id "7", and two also claim Ann's address, yet each provider must yield an
// account of its own. "A n n!" is reduced to "Ann", which is taken, so the first gets "Ann2" and
// the next "Ann3". The Apple token carries no name and falls back to "Player".
TEST_F(Accounts, SocialLoginKnowsPeopleByProviderAndIdAlone) {
  std::set<std::string> ids = {NewPlayer("Ann").id};
  const Json claimsToBeAnn = Json::Parse(R"({"id": "7", "name": "A n n!", "email": "Ann@example.com"})");
  const std::pair<Json, const char*> kCases[] = {
      {SocialBody("facebook", claimsToBeAnn), "Ann2"},
      {SocialBody("googleMobile", claimsToBeAnn), "Ann3"},
      {SocialBody("kakaotalk",
                  Json::Parse(R"({"id": "7", "properties": {"nickname": "하늘"}, "kakao_account": null})")),
       "하늘"},
      {SocialBody("apple", "e30." + ToBase64(AsBytes(R"({"sub": "7"})"), Base64::Url) + ".x"), "Player"},
  };
  for (const auto& [body, name] : kCases) {
    const Visitor user = WithTokens(stranger.PostJson("/auth/social-login", body));
    // insert reports false for an id already in the set, which would mean that somebody else's
    // account was handed out.
    EXPECT_TRUE(ids.insert(user.id).second) << name;
    EXPECT_EQ(user.Get("/auth/user-info")["username"], name);
    // An account made this way has no password, and an empty one must not open it.
    EXPECT_EQ(LogIn(user.Get("/auth/user-info")["email"].AsText(), "").status, 401);
    // The same provider and id lead back to the same account.
    EXPECT_EQ(WithTokens(stranger.PostJson("/auth/social-login", body)).id, user.id);
  }
  // The first two bodies lack an id. The third has one, but "seed" is not a provider that people
  // may sign in with.
  for (const Json& body : {SocialBody("apple", {}), SocialBody("facebook", Json::Object{}),
                           SocialBody("seed", Json::Object{{"id", "Founder"}})}) {
    EXPECT_EQ(stranger.PostJson("/auth/social-login", body).status, 400) << body.Dump();
  }
}

// Plays the login provider in two steps: a path ending in "token" trades the code for an access
// token, and any other path returns the profile to whoever presents that token.
struct CodeProvider : Service {
  CodeProvider() { listener.Serve(*this); }
  size_t Admit(const Request&) override { return 1024; }
  Response Answer(const Request& request) override {
    if (request.path.back() == "token") {
      Require(request.form.Text("code") == "good" && request.form.Text("client_id") == "game", Status::BadRequest, "");
      return Json::Object{{"access_token", "granted"}};
    }
    // Passes only if the server hands on the token it received in the first step.
    Require(request.Header("Authorization") == "Bearer granted", Status::Unauthorized, "");
    return Json::Object{{"id", "42"}, {"username", "dee"}, {"email", "dee@example.com"}};
  }

  Listener listener{{}};
};

// The order of the bases matters. CodeProvider is built first, so its listener has an origin to
// pass to the server's arguments, and it is destroyed last, so it outlives the server that calls
// it.
struct DiscordLogin : CodeProvider, ApiTest {
  DiscordLogin() : ApiTest({"--discord-api", listener.Origin(), "--discord-client-id", "game"}) {}
};

TEST_F(DiscordLogin, RedeemsTheCodeAtTheProvider) {
  const auto logIn = [&](const char* code) {
    return stranger.PostJson("/auth/social-login", SocialBody("discord", Json::Object{{"code", code}}));
  };
  // The provider answers 400 to a bad code, which the player sees as a failed login, 401.
  EXPECT_EQ(logIn("bad").status, 401);
  EXPECT_EQ(WithTokens(logIn("good")).Get("/auth/user-info")["email"], "dee@example.com");
}

}  // namespace
}  // namespace vorn
