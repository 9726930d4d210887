/*
 * Tests the title against links that open the app, the sign-up form, the update prompt and the
 * sign-up page in the browser. Answers are held back, or the scene is changed, at chosen moments,
 * so that a reply or a login arrives after the state it was meant for has gone. The tests then
 * check what is shown, which requests were sent and what the log holds.
 */
#include "title_test.h"

#include "account/deep_link_manager.h"
#include "account/sign_up_window.h"
#include "platform/device/device.h"

namespace vorn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST_F(TitleTest, ALinkWhileLoggedOutEntersItsWorldOnceAfterTheLoginAndNotAfterTheTitle) {
  listener.Answer("/api/v2/user/my-world/", {.status = 404});
  ServerManager& server = *ServerManager::Inst();
  // The same link twice before any login. It sends the player to the login page, and must lead to
  // a single world request later.
  for (int time = 0; time < 2; ++time) DeepLinkManager::Inst->OnDeepLinkActivated("lumbrovanter://world?w1?x");
  EXPECT_EQ(title->currentmenu, TitleManager::kLogin);

  server.isLogined = true;
  server.authToken = "Bearer t";
  listener.TakeRequests();
  // Raised directly, twice, in place of a real login. The second signal must find no link left to
  // follow.
  server.onUserInfoLoaded(UserModel::UserInfo{.id = "u1"});
  server.onUserInfoLoaded(UserModel::UserInfo{.id = "u1"});
  // This line in the log shows that the 404 has been handled. The extra second then gives a second
  // request time to appear before the count.
  ASSERT_TRUE(StepUntil([&] { return Logged("월드 데이터 없음"); }));
  Pass(1);
  EXPECT_THAT(Requests("/api/v2/user/my-world/"), SizeIs(1));

  // A link that waits for a login, and a title that goes before the login comes.
  server.isLogined = false;
  // The link waits again, but the title that would follow it is replaced by an empty scene before
  // the user's record comes.
  DeepLinkManager::Inst->OnDeepLinkActivated("lumbrovanter://world?w2");
  Scenes::Register("Elsewhere", [] {});
  Scenes::LoadNow("Elsewhere");
  server.onUserInfoLoaded(UserModel::UserInfo{.id = "u1"});
  Pass(1);
  EXPECT_THAT(Requests("/api/v2/user/my-world/"), IsEmpty());
}

TEST_F(TitleTest, AProviderReplyIsNeitherShownNorTakenForAWorld) {
  DeepLinkManager::Inst->OnDeepLinkActivated("http://127.0.0.1:4000/facebook?code=secret&state=s");
  DeepLinkManager::Inst->OnDeepLinkActivated("lumbrovanter://x?error_code=1&error=denied");
  // A world's link would have moved the logged-out title to the login page, so staying on the
  // opening menu shows that neither address was taken for one.
  EXPECT_EQ(title->currentmenu, TitleManager::kOpening);
  EXPECT_THAT(DeepLinkManager::Inst->deeplinkURL, IsEmpty());
  EXPECT_FALSE(Logged("secret"));
}

TEST_F(TitleTest, AnAvailabilityVerdictHoldsForTheTextThatWasSent) {
  listener.Answer("/auth/email/verify", {.body = R"({"taken":false})", .held = true});
  Tap("Sign up");
  TypeInto("Email", "mina@example.com");
  Tap("Check Email");
  // The check has to be under way with the first text before the field is changed; the answer is
  // held until after that.
  ASSERT_TRUE(StepUntil([&] { return listener.ConnectionCount() > 0; }));
  TypeInto("Email", "x");
  listener.Release();
  auto& form = *Object::FindOfType<SignUpWindow>();
  ASSERT_TRUE(StepUntil([&] { return !form.confirmedEmail.empty(); }));
  EXPECT_EQ(form.confirmedEmail, "mina@example.com");
  EXPECT_FALSE(Shows("This email is available.")) << "the field holds another text by now";

  // The text in the field is no longer the confirmed one, so registering must ask for the check
  // again.
  form.RegisterAccount();
  EXPECT_TRUE(Shows("Please verify your email."));
}

// The prompt needs both an older build and the flag: 4 against 5 with the flag asks, 5 against 5
// does not, and neither does 4 against 5 without the flag.
TEST_F(TitleTest, TheUpdatePromptAsksOnlyABuildThatIsBehindAndTold) {
  struct Case {
    int build, newest;
    bool told, asked;
  };
  buildSettings.storeUrl = "https://store.example/lumbrovanter";
  std::vector<std::string> opened;
  Device::onOpenUrl.Connect(*this, [&](const std::string& url) { opened.push_back(url); });
  for (const Case& example : {Case{4, 5, true, true}, Case{5, 5, true, false}, Case{4, 5, false, false}}) {
    SCOPED_TRACE(example.build);
    listener.Answer(
        "/StreamingAssets/projectVersion.json",
        {.body = fmt::format(R"({{"AndroidVersion":{},"AndroidVersionUpdate":{}}})", example.newest, example.told)});
    buildSettings.bundleVersionCode = example.build;
    // Loads the title anew, so that it asks for the version again with the answer and build number
    // just set.
    Reset();
    ASSERT_TRUE(
        StepUntil([&] { return listener.RequestCount() > 0 && ServerManager::Inst()->PendingRequests() == 0; }));
    Step(2);
    listener.TakeRequests();
    EXPECT_EQ(Shows("A new version is out"), example.asked);
  }
  // Calls the handler directly, since the last case leaves the prompt hidden. The store must have
  // been opened by this call and not by the prompts before it.
  title->updateButton->onClick();
  EXPECT_THAT(opened, testing::ElementsAre("https://store.example/lumbrovanter"));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

TEST_F(TitleTest, ASignUpPageThatReachesTheLoginPageClosesAndTellsOfTheMail) {
  const Ref<LoginBrowser> view = LoginBrowser::Open(title->object);
  title->Start(title->CheckURL(view));
  // The second address holds the word signup as well, in its query, and must still count as the
  // login page.
  for (const char* page : {"/signup", "/login?from=signup"}) {
    HttpRequest visit(HttpMethod::Get, view->RedirectAddress(page));
    visit.Send();
    ASSERT_TRUE(StepUntil([&] { return visit.IsDone(); }));
    // CheckURL was started before the visits and follows them over time, so each page is given a
    // moment to be noticed.
    Pass(1.5f);
  }
  EXPECT_FALSE(view);
  EXPECT_TRUE(Shows("A verification email has been sent."));
}

}  // namespace
}  // namespace vorn
