/*
 * Drives a ServerManager against a listener that records requests, and checks what goes out, what
 * is reported back and what state remains after good, broken, cut-off and missing answers.
 * Callbacks and events append strings to probe.calls, so one ordered list shows both what was
 * reported and in which order. A test sets the answer first, makes the call, and lets Settle
 * finish the traffic before it looks at the result. The sign-in tests also stop the game clock, so
 * the refresh timer moves on only while a test lets time pass.
 */
#include "backend/client_test.h"
#include "backend/item_utility.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the login events beside the login callback, so their relative order can be compared. An
// Answer without a path serves the paths that have none of their own, so a test can spoil the
// login answer while /auth/user-info still returns ann.
class SignIn : public ClientTest {
 protected:
  SignIn() {
    // With the clock stopped, waiting for the network takes no game time.
    Time::scale = 0;
    // Key case does not matter: TOKEN here and token in later answers are both accepted. Type and
    // token are joined by a space to form the Authorization value.
    listener.Answer({.body = R"({"Type":"Bearer","TOKEN":"user-token","refreshtoken":"refresh-token"})"});
    listener.Answer("/auth/user-info", {.body = R"({"id":"u1","username":"ann"})"});
    server.onUserInfoLoaded.Connect(*this, [this](const UserModel::UserInfo& user) {
      // The state must be stored before the event is raised, because subscribers read it from
      // inside their handler.
      EXPECT_TRUE(server.isLogined);
      EXPECT_EQ(server.loginedUserInfo.id, user.id);
      probe.calls.push_back("loaded " + user.username);
    });
    server.OnSocialLogin.Connect(*this, [this](bool ok) { probe.calls.push_back(fmt::format("social {}", ok)); });
    server.OnSocialLoginFail.Connect(*this, [this] { probe.calls.push_back("social failed"); });
  }

  /// What a login by e-mail and then a social one report.
  std::vector<std::string> LogInBothWays() {
    server.LoginQuelMarin("ann@example.org", "hunter2", probe);
    Settle();
    server.SocialLogin("{}", probe);
    Settle();
    // Leaves the list empty, so the next call in the same test starts afresh.
    return std::exchange(probe.calls, {});
  }

  void ExpectBothLoginsFail() {
    // Each login callback gets one false. The failed social login raises OnSocialLoginFail alone;
    // OnSocialLogin(false) would show up here as "social false".
    EXPECT_THAT(LogInBothWays(), ElementsAre("false", "false", "social failed"));
    EXPECT_FALSE(server.isLogined);
    TakeErrors();
  }

  /// The requests that go out in that much time.
  std::vector<std::string> SentWithin(float seconds) {
    // Drops what earlier steps sent, so the result covers this span alone.
    listener.TakeRequests();
    Time::scale = 1;
    Pass(seconds);
    // The clock stops before Settle, so the answers to the last requests arrive without moving the
    // refresh timer further.
    Time::scale = 0;
    Settle();
    std::vector<std::string> sent;
    for (const auto& request : listener.TakeRequests())
      sent.push_back(request.method + " " + request.target + " " + request.body);
    return sent;
  }
};

TEST_F(SignIn, LoadsTheUserWithTheNewTokenAndThenReports) {
  EXPECT_THAT(LogInBothWays(), ElementsAre("loaded ann", "true", "loaded ann", "true", "social true"));
  // Request 0 is the e-mail login and request 1 the user load that follows it, which must already
  // carry the new token.
  EXPECT_EQ(listener.TakeRequests().at(1).Header("Authorization"), kToken);
  EXPECT_TRUE(Logged("Social Login Succeed"));
}

TEST_F(SignIn, EveryBadAnswerIsOneFailureAndLeavesNoToken) {
  // In order: a refusal, an empty body, JSON that is no object, an object without its closing
  // brace, a complete object on a connection that breaks off, and a token with a line break, which
  // would end the Authorization header and start another one.
  const RecordingListener::Reply replies[] = {
      {.status = 401, .body = "wrong"},
      {.body = ""},
      {.body = "null"},
      {.body = R"({"token":"user-token")"},
      {.body = R"({"token":"user-token"})", .cutOff = true},
      {.body = R"({"token":"user-token\r\nInjected: 1"})"},
  };
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.body);
    listener.Answer(reply);
    ExpectBothLoginsFail();
  }
  const RecordingListener untrusted(RecordingListener::Security::SelfSigned);
  for (const std::string& host : {RefusingAddress(), untrusted.Address()}) {
    buildSettings.authHost = host;
    ExpectBothLoginsFail();
  }
  // The self-signed certificate ends the connection before any request, and with it the password,
  // is sent.
  EXPECT_EQ(untrusted.RequestCount(), 0u);
  EXPECT_FALSE(server.authToken);
}

// The token arrives but the user does not, once through status 500 and once through a body that is
// not JSON. The token stays, yet the 700 quiet seconds, more than the 600 of a refresh, show that
// no timer was started.
TEST_F(SignIn, AFailedUserLoadFailsTheLoginButKeepsThePair) {
  for (const int status : {500, 200}) {
    listener.Answer("/auth/user-info", {.status = status, .body = "<html>"});
    ExpectBothLoginsFail();
  }
  EXPECT_EQ(server.authToken, kToken);
  EXPECT_THAT(SentWithin(700), IsEmpty());
}

TEST_F(SignIn, OneTimerRefreshesThePairTenGameMinutesAfterTheLastLogin) {
  LogInBothWays();
  EXPECT_THAT(SentWithin(300), IsEmpty());
  LogInBothWays();
  // 300 + 598 = 898 seconds after the first login, its 600 are long over. Silence here means that
  // the second login replaced the first timer.
  EXPECT_THAT(SentWithin(598), IsEmpty());

  listener.Answer({.status = 401});
  // 598 + 4 = 602 crosses the 600 of the second login. The refused refresh leaves the old token in
  // place and the timer running.
  EXPECT_THAT(SentWithin(4), ElementsAre("POST /auth/token/refresh refresh_token=refresh-token"));
  EXPECT_EQ(server.authToken, kToken);
  // This answer has a new token but no refresh token. The request at 1200 seconds still sends the
  // old refresh token; at 1800 there is none left, so an error is logged and nothing goes out.
  listener.Answer({.body = R"({"type":"bearer","token":"second"})"});
  EXPECT_THAT(SentWithin(600), ElementsAre("POST /auth/token/refresh refresh_token=refresh-token"));
  EXPECT_EQ(server.authToken, "bearer second");
  EXPECT_THAT(SentWithin(600), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("There is no refresh token"));
}

TEST_F(SignIn, ATokenFromElsewhereLoadsItsUser) {
  server.SetAuthToken(kToken);
  Settle();
  EXPECT_THAT(probe.calls, ElementsAre("loaded ann"));
  // Setting the username leaves the loaded user record as it was.
  server.SetUsername("bob");
  EXPECT_EQ(server.loginedUserInfo.username, "ann");
  EXPECT_EQ(listener.TakeRequests().at(0).Header("Authorization"), kToken);
}

using Client = ClientTest;

// The secret key is cleared and nobody is signed in. Each of the two calls logs an error and ends
// there, without reaching the callback.
TEST_F(Client, WithoutItsCredentialNoRequestGoesOut) {
  buildSettings.secretKey.clear();
  server.GetReward(probe);
  server.DeleteProduct("p", probe);
  Settle();
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(listener.RequestCount(), 0u);
  EXPECT_THAT(probe.calls, IsEmpty());
}

TEST_F(Client, OutlivesTheSceneButCallsNobodyWhoDidNot) {
  ActSignedIn();
  // The held answer keeps all three downloads open across the scene change. The first has a
  // callback bound to the loader, the second is a routine run by the loader, and the third depends
  // on neither.
  listener.Answer({.body = "file", .held = true});
  Component& loader = Make<Component>();
  server.DownloadMiniMap(listener.Address(), {loader, [] { ADD_FAILURE() << "Called into a destroyed component"; }});
  loader.Start(server.DownloadBlockDataFileInSectionRoutine(listener.Address(), probe));
  server.DownloadBlockDataFileInSection(listener.Address(), probe);
  // All three requests must have arrived before the scene changes, or the test would not cover
  // downloads under way.
  ASSERT_TRUE(StepUntil([&] { return listener.RequestCount() == 3; }));

  // With the key deleted first, its absence later proves that the second ServerManager wrote no
  // language setting before it went away.
  LocalSettings::Delete("Language");
  Scenes::Register("With another client", [] { Object::Create("Second").Add<ServerManager>(); });
  Scenes::LoadNow("With another client");
  EXPECT_THAT(Object::FindAllOfType<ServerManager>(), ElementsAre(&server));
  EXPECT_FALSE(LocalSettings::HasKey("Language"));
  listener.Release();
  Settle();
  // One "file" comes from the direct download; the routine ended together with its loader.
  EXPECT_THAT(probe.calls, ElementsAre("file"));
}

TEST_F(Client, TheMapLoaderGoesOnAfterEveryUnreadableSectionDownload) {
  listener.Answer({.body = "<html>"});
  bool reachedEnd = false;
  // Each co_await must resume after its failure, or reachedEnd stays false. The three downloads
  // produce two "null" reports and two errors.
  Make<Component>().Start([&]() -> Routine {
    co_await server.DownloadStaticDataFileInSectionRoutine("", probe);
    co_await server.DownloadBlocksInfoInSectionRoutine("s", probe);
    co_await server.DownloadVoxelDataInSectionRoutine("s", probe);
    reachedEnd = true;
  });
  ASSERT_TRUE(StepUntil([&] { return reachedEnd; }));
  EXPECT_THAT(probe.calls, ElementsAre("null", "null"));
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Client, AFailedPurchaseAlertsInThePlayersLanguageAndAFailedRefundStillRefreshesTheBalance) {
  ActSignedIn();
  server.onAlert.Connect(probe);
  server.onBalanceChanged.Connect(*this, [&] { probe.calls.push_back("balance"); });
  server.SetLanguage(0);
  // The language changes ahead of each purchase, so the first alert is English and the second
  // Korean. A failed purchase reports through the alert and leaves the probe callback uncalled,
  // while the refund reports false and then the balance.
  for (int i = 0; i < 2; ++i) {
    server.ChangeLanguage();
    server.PurchaseProduct("p", probe);
    Settle();
  }
  server.RefundProduct("o", probe);
  Settle();
  EXPECT_THAT(probe.calls, ElementsAre("An unknown error has occurred.\n(HTTP status 404)",
                                       "알수없는 오류가 발생하였습니다.\n(HTTP status 404)", "false", "balance"));
}

TEST_F(Client, APurchaseWhoseAnswerCannotBeReadAlertsAndAsksForTheBalanceAgain) {
  ActSignedIn();
  server.onAlert.Connect(*this,
                         [&](const std::string& text) { probe.calls.push_back(text.substr(0, text.find('\n'))); });
  server.onBalanceChanged.Connect(*this, [&] { probe.calls.push_back("balance"); });
  listener.Answer("/api/v2/product/p/purchase", {.body = "\x01 not an answer"});
  server.PurchaseProduct("p", probe);
  Settle();
  // The purchase may have gone through although its answer is unreadable, so the balance is asked
  // for, and here reported before the alert.
  EXPECT_THAT(probe.calls, ElementsAre("balance", "An unknown error has occurred."));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Client, APurchaseWhoseAnswerIsLostAsksForTheBalanceAgainAndARefusalDoesNot) {
  ActSignedIn();
  server.onAlert.Connect(*this,
                         [&](const std::string& text) { probe.calls.push_back(text.substr(0, text.find('\n'))); });
  server.onBalanceChanged.Connect(*this, [&] { probe.calls.push_back("balance"); });
  // A cut connection or a 502 leaves open whether the purchase took place, so the balance must be
  // fetched again. A 400 is a definite refusal and changes nothing.
  const struct {
    RecordingListener::Reply reply;
    bool asksAgain;
  } cases[] = {
      {{.body = R"([{"_id":"x"}])", .cutOff = true}, true},
      {{.status = 502, .body = "bad gateway"}, true},
      {{.status = 400, .body = R"({"message":"not enough coins"})"}, false},
  };
  for (const auto& each : cases) {
    probe.calls.clear();
    listener.Answer("/api/v2/product/p/purchase", each.reply);
    server.PurchaseProduct("p", probe);
    Settle();
    const bool asked = std::ranges::find(probe.calls, "balance") != probe.calls.end();
    EXPECT_EQ(asked, each.asksAgain) << each.reply.status << " " << each.reply.body;
    EXPECT_THAT(probe.calls, testing::Contains("An unknown error has occurred."));
  }
  TakeErrors();
}

TEST_F(Client, QuestFilesAreReadFromTheirFolderAndNowhereElse) {
  ActSignedIn();
  server.packagedFolder = "file://" + (dataFolder / "packaged").string();
  buildSettings.questFolder = (dataFolder / "packaged").string();
  // A is done for good and goes to succeedList. B has succeeded but is repeatable, so it stays
  // unresolved together with the unfinished C.
  const std::vector<VornQuest> quests = {
      {._id = "A", .succeed = true}, {._id = "B", .repeatable = true, .succeed = true}, {._id = "C"}};
  const UserQuestInfo info = UserQuestInfo::Split(quests);
  EXPECT_EQ(info.userId, "me");
  EXPECT_EQ(DumpJson(info.succeedList), DumpJson(std::vector{quests[0]}));
  EXPECT_EQ(DumpJson(info.unresolvedList), DumpJson(std::vector{quests[1], quests[2]}));
  // Both files hold the same readable list, so a lookup that left the folder through "../outside"
  // would show up as an additional report.
  for (const char* file : {"packaged/me.json", "outside.json"})
    ASSERT_TRUE(WriteFile(dataFolder / file, AsBytes(DumpJson(info))));

  server.GetUserQuestList("../outside", probe);
  server.GetUserQuestListLoginedUser(probe);
  Settle();
  server.ReviseLoginUserQuestListConditon(info, probe);
  Settle();
  EXPECT_THAT(probe.calls, ElementsAre(DumpJson(info), "false"));
  EXPECT_EQ(ServerManager::QuestFilePath("../outside").parent_path(), dataFolder / "packaged");
  buildSettings.questFolder.clear();
}

TEST_F(Client, OnlyAPictureBecomesASprite) {
  const Callback<SpritePtr> note(*this, [&](const SpritePtr& sprite) {
    probe.calls.push_back(sprite ? fmt::format("{} wide", sprite->texture->Size().x) : "no sprite");
  });
  // Fetches the same content by URL and from a file; nullopt stands for a 404 and a file that does
  // not exist. The file variant also passes the raw bytes to probe, or "null" when they make no
  // picture.
  const auto fetchBothWays = [&](const std::optional<std::string>& content) {
    const Path file = dataFolder / (content ? "my picture" : "missing");
    if (content) EXPECT_TRUE(WriteFile(file, AsBytes(*content)));
    listener.Answer({.status = content ? 200 : 404, .body = content.value_or("")});
    server.DownloadSpriteFromUrl(listener.Address(), note);
    Settle();
    server.DownloadSpriteFromInternal(file.string(), note, probe);
    Settle();
    return std::exchange(probe.calls, {});
  };
  const std::string png(AsText(Image(5, 3).EncodePng()));
  EXPECT_THAT(fetchBothWays(png), ElementsAre("5 wide", "5 wide", png));
  EXPECT_THAT(fetchBothWays("<html>"), ElementsAre("no sprite", "no sprite", "null"));
  EXPECT_THAT(fetchBothWays(std::nullopt), ElementsAre("no sprite", "no sprite", "null"));
}

TEST_F(Client, AProductCodeKeepsItsFirstThumbnail) {
  // One JSON object per line. Code 1 appears twice and keeps "Items/Hats/Red"; the file name is
  // the part after the last slash, or the whole path when it has none, as with "Bare".
  listener.Answer({.body = R"({"productCode":1,"resourcesPath":"Items/Hats/Red"}
{"productCode":1,"resourcesPath":"Items/Late"}
{"productCode":2,"resourcesPath":"Bare"})"});
  ItemUtility::SetItemThumbNailData();
  Settle();
  EXPECT_EQ(ItemUtility::Getfilename(1), "Red");
  EXPECT_EQ(ItemUtility::Getfilename(2), "Bare");
  EXPECT_EQ(ItemUtility::Getfilename(3), "");
  EXPECT_FALSE(ItemUtility::LoadThumbnail(1));
  EXPECT_FALSE(ItemUtility::LoadThumbnailSprite(3));
  ItemUtility::thumbnailsPathes();
  EXPECT_TRUE(Logged("Bare"));
}

}  // namespace
}  // namespace vorn
