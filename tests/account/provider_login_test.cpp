/*
 * Tests logins through outside providers, from the parsing of redirect addresses to the body sent
 * to the back end. A provider test starts a login, reads with Browsed where the browser was sent,
 * answers as the provider with Return, and counts what reaches the back end with SocialLogins.
 * These helpers empty the listener's list of requests as they look, so their order matters: what
 * one has taken, the next no longer sees. Login results are gathered in outcomes and failures
 * through signals of ServerManager.
 */
#include "account/apple_login_manager.h"
#include "account/deep_link_manager.h"
#include "account/discord_login_manager.h"
#include "account/facebook_login_manager.h"
#include "account/facebook_sample.h"
#include "account/kakao_login_manager.h"
#include "account/oauth.h"
#include "platform/crypto/crypto.h"
#include "platform/http/url.h"
#include "platform/json/json.h"
#include "platform/storage/local_settings.h"
#include "title_test.h"

namespace vorn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The first field named exactly code wins and is percent-decoded, so a%2Fb gives a/b, and a
// fragment counts like a query. error_code and xcode merely end in the name and must not match.
TEST(RedirectFields, OnlyTheRedirectsOwnPlaceAndNamesCount) {
  constexpr std::string_view kRedirect = "http://127.0.0.1:4000/discord";
  struct Case {
    std::string_view url;
    std::optional<std::string> code;
  };
  const Case cases[] = {
      {"http://127.0.0.1:4000/discord?code=abc&state=s", "abc"},
      {"http://127.0.0.1:4000/discord?state=s&code=a%2Fb&code=second", "a/b"},
      {"http://127.0.0.1:4000/discord#code=inFragment", "inFragment"},
      {"http://127.0.0.1:4000/discord?error_code=200&error=denied", std::nullopt},
      {"http://127.0.0.1:4000/discord?xcode=1", std::nullopt},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.url);
    const auto fields = oauth::RedirectFields(example.url, kRedirect);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(oauth::Field(*fields, "code"), example.code);
  }
  // These differ from the redirect in path, port, host and scheme in turn, and the last does not
  // parse. They must give no fields at all, which is distinct from a redirect whose fields lack a
  // code.
  for (const std::string_view elsewhere :
       {"http://127.0.0.1:4000/discordx?code=1", "http://127.0.0.1:4001/discord?code=1",
        "http://evil.example/discord?code=1", "https://127.0.0.1:4000/discord?code=1", "not an address"}) {
    EXPECT_FALSE(oauth::RedirectFields(elsewhere, kRedirect).has_value()) << elsewhere;
  }
}

TEST(SocialLoginBody, IsIndentedAndKeepsMissingMembersAsNull) {
  EXPECT_EQ(oauth::SocialLoginBody("facebook", Json::Object{{"id", "1"}, {"email", nullptr}, {"tags", Json::Array{}}}),
            "{\n  \"type\": \"facebook\",\n  \"meta\": {\n    \"id\": \"1\",\n    \"email\": null,\n    \"tags\": []\n"
            "  }\n}");
  // A SHA-256 digest has 32 bytes, and 256 bits at 6 a character round up to 43 in Base64 without
  // padding. The pattern also shuts out +, / and =, which would need escaping in an address.
  EXPECT_THAT(oauth::CodeChallenge(std::string(72, 'a')), testing::MatchesRegex("[A-Za-z0-9_-]{43}"));
}

// Plays the provider and the browser for the title. The listener stands for both the providers and
// the back end, told apart by the path of the request.
class ProviderLoginTest : public TitleTest {
 protected:
  // What a reply needs to be matched to its login. A parameter that the address lacks is left as
  // an empty string.
  struct Attempt {
    std::string redirect, state, clientId;
  };

  // The base class has already loaded the title by now, so ServerManager exists to connect to.
  ProviderLoginTest() {
    ServerManager::Inst()->OnSocialLogin.Connect(*this, [this](bool success) { outcomes.push_back(success); });
    ServerManager::Inst()->OnSocialLoginFail.Connect(*this, [this] { ++failures; });
  }

  /// Where the browser was sent, once its request for `path` has arrived.
  Attempt Browsed(std::string_view path) {
    std::optional<Attempt> found;
    const bool arrived = StepUntil([&] {
      // Takes whatever has arrived, so requests for other paths are lost to later checks. When
      // several match in one batch, the last one wins.
      for (const auto& request : listener.TakeRequests()) {
        if (!request.target.starts_with(path)) continue;
        // The listener records the target without a host, and the address is put in front to make
        // a whole URL to parse.
        const auto url = Url::Parse(listener.Address() + request.target);
        found = Attempt{url->QueryValue("redirect_uri").value_or(""), url->QueryValue("state").value_or(""),
                        url->QueryValue("client_id").value_or("")};
      }
      return found.has_value();
    });
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one. After a failure the caller gets empty fields.
    EXPECT_TRUE(arrived) << path;
    return found.value_or(Attempt{});
  }

  /// As a browser that the provider sends back: to `address`, with a form when it posts one.
  void Return(const std::string& address, const std::optional<HttpFields>& form = {}) {
    HttpRequest request(form ? HttpMethod::Post : HttpMethod::Get, address);
    if (form) request.SetForm(*form);
    request.Send();
    ASSERT_TRUE(StepUntil([&] { return request.IsDone(); }));
    // The browser's request is done before the title has necessarily handled the reply, so it gets
    // two more frames.
    Step(2);
  }

  /// The bodies of the social logins sent since the last call, once `expected` have come or a moment has passed.
  std::vector<Json> SocialLogins(size_t expected) {
    constexpr float kMomentSeconds = 0.5f;
    std::vector<Json> bodies;
    const auto take = [&] {
      for (const auto& request : Requests("/auth/social-login")) bodies.push_back(Json::Parse(request.body));
      // With none expected this stays false, so the wait runs its full half second and a login
      // that should not be sent has time to show up. Otherwise the wait ends as soon as enough
      // have come, and extra ones are still returned for the size check to catch.
      return expected > 0 && bodies.size() >= expected;
    };
    // One last look after the time is up, for a request that came after the final poll.
    if (!StepUntil(take, expected > 0 ? 20 : kMomentSeconds)) take();
    return bodies;
  }

  // Results of OnSocialLogin in the order they came. A test with several logins empties it between
  // them.
  std::vector<bool> outcomes;
  int failures = 0;
};

TEST_F(ProviderLoginTest, ASecondPressClosesTheFirstViewAndOnlyTheLatestAttemptCounts) {
  auto& discord = *Object::FindOfType<DiscordLoginManager>();
  discord.DiscordLogin();
  const Attempt first = Browsed("/provider/oauth2/authorize");
  // A Ref tests false once its object is gone, which is how the closing of the first view is seen
  // below.
  const Ref<LoginBrowser> firstView = LoginBrowser::current;
  discord.DiscordLogin();
  const Attempt second = Browsed("/provider/oauth2/authorize");
  EXPECT_FALSE(firstView);
  EXPECT_NE(first.state, second.state);

  // The first view no longer listens; the second takes only its own state and a field that is named code.
  HttpRequest late(HttpMethod::Get, first.redirect + "?code=old&state=" + first.state);
  // Sent by hand and not through Return, because the response itself is checked: the first
  // redirect must no longer answer with success.
  late.Send();
  ASSERT_TRUE(StepUntil([&] { return late.IsDone(); }));
  EXPECT_FALSE(late.Response().Ok());
  // The right address with the state of the other attempt, so the code must not be used.
  Return(second.redirect + "?code=forged&state=" + first.state);
  // The right state, but its field is error_code, which must not be read as a code.
  Return(second.redirect + "?error_code=1&state=" + second.state);
  EXPECT_THAT(outcomes, testing::ElementsAre(false, false));
  EXPECT_THAT(SocialLogins(0), IsEmpty());

  // The refused replies have not used up the attempt: the proper state and code still log in, and
  // the extra scope does not reach the body.
  Return(second.redirect + "?code=c2&state=" + second.state + "&scope=email");
  const auto bodies = SocialLogins(1);
  ASSERT_THAT(bodies, SizeIs(1));
  EXPECT_EQ(bodies[0], Json(Json::Object{{"type", "discord"}, {"meta", Json::Object{{"code", "c2"}}}}));
  EXPECT_FALSE(discord.webView);
  EXPECT_FALSE(Logged("c2"));
}

TEST_F(ProviderLoginTest, CancelClosesTheViewAsThePlayerWould) {
  Tap("Log in");
  Tap("Discord");
  // Waits until the browser has been sent off, so that Cancel meets a login under way. The
  // returned address is not needed.
  Browsed("/provider/oauth2/authorize");
  EXPECT_TRUE(Shows("Complete the login in your browser"));
  Tap("Cancel");
  EXPECT_FALSE(LoginBrowser::current);
  // Cancelling counts as one unsuccessful login but shows no failure notice, unlike a failed token
  // exchange.
  EXPECT_THAT(outcomes, testing::ElementsAre(false));
  EXPECT_FALSE(Shows("Complete the login in your browser"));
  EXPECT_FALSE(Shows("Login Failed"));
}

TEST_F(ProviderLoginTest, AnAppleSignInWithoutATokenFailsInsteadOfSendingNullOrAnOldOne) {
  auto& apple = *Object::FindOfType<AppleLoginManager>();
  // Three parts joined by dots, as in a JSON Web Token; the middle one carries the claims in
  // URL-safe Base64. Its email is what the stored setting is compared with below.
  const std::string token = "e30." + ToBase64(AsBytes(R"({"sub":"a1","email":"a@example.com"})"), Base64::Url) + ".x";
  apple.login();
  Attempt attempt = Browsed("/provider/auth/authorize");
  // This provider replies with a posted form, so the fields travel in the body instead of the
  // address.
  Return(attempt.redirect, HttpFields{{"state", attempt.state}, {"code", "c1"}, {"id_token", token}});
  ASSERT_THAT(SocialLogins(1), SizeIs(1));
  EXPECT_EQ(LocalSettings::GetText(AppleLoginManager::AppleUserIdKey), "a@example.com");
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  // Taking the results out here leaves the list empty, so the second login is judged by its own
  // result.
  EXPECT_THAT(std::exchange(outcomes, {}), testing::ElementsAre(true));

  apple.login();
  attempt = Browsed("/provider/auth/authorize");
  // A code but no id_token. The token of the first login must not be sent again in its place.
  Return(attempt.redirect, HttpFields{{"state", attempt.state}, {"code", "c2"}});
  EXPECT_THAT(SocialLogins(0), IsEmpty());
  EXPECT_THAT(outcomes, testing::ElementsAre(false));
}

TEST_F(ProviderLoginTest, FacebookRedeemsAReplyOnceHoweverOftenTheTitleStarted) {
  // The fixture has loaded the title once already, so this makes three starts. A handler left over
  // from an earlier start would redeem the same code again.
  Reset();
  Reset();
  listener.Answer("/provider/v11.0/oauth/access_token", {.body = R"({"access_token":"fb-token","expires_in":5})"});
  listener.Answer("/provider/v13.0/me", {.body = R"({"id":"10","name":"Minjun"})"});
  Object::FindOfType<FacebookLoginManager>()->FacebookLogin();
  const Attempt attempt = Browsed("/provider/dialog/oauth");
  // The trailing fragment follows the state directly. It must not become part of the state, or the
  // reply would not match its attempt.
  Return(attempt.redirect + "?code=fb-code&state=" + attempt.state + "#_=_");
  std::vector<RecordingListener::Request> all;
  const auto loggedIn = [&] {
    // Keeps the whole stream, because both the token exchange and the social login are looked up
    // in it afterwards. Requests would throw away the targets that do not match.
    for (auto& request : listener.TakeRequests()) all.push_back(std::move(request));
    return std::ranges::any_of(all, [](const auto& request) { return request.target == "/auth/social-login"; });
  };
  ASSERT_TRUE(StepUntil(loggedIn));
  const auto exchanges = std::ranges::count_if(
      all, [](const auto& request) { return request.target.starts_with("/provider/v11.0/oauth/access_token"); });
  EXPECT_EQ(exchanges, 1);
  const auto login = std::ranges::find_if(all, [](const auto& r) { return r.target == "/auth/social-login"; });
  ASSERT_NE(login, all.end());
  // The provider's record has no email, and the member is sent as null instead of being left out.
  EXPECT_EQ(Json::Parse(login->body)["meta"], Json(Json::Object{{"id", "10"}, {"name", "Minjun"}, {"email", nullptr}}));
  // The reply is no world's link.
  EXPECT_THAT(DeepLinkManager::Inst->deeplinkURL, IsEmpty());
  EXPECT_THAT(title->myWorldId, IsEmpty());
  EXPECT_FALSE(Logged("fb-code"));
  EXPECT_FALSE(Logged("fb-token"));
}

TEST_F(ProviderLoginTest, TheSignInSampleGreetsWithItsOwnAppAndShowsTheLatestLogLines) {
  buildSettings.facebookSampleAppId = "100000000000001";
  // The title's own requests are answered only once the sign-in is under way, so that their lines come among the
  // sample's, as on a loaded machine.
  listener.Answer({.status = 404, .held = true});
  listener.Answer("/provider/v11.0/oauth/access_token", {.body = R"({"access_token":"fb-token"})"});
  listener.Answer("/provider/v13.0/me", {.body = R"({"id":"10","name":"Minjun","email":"mj@example.com"})"});
  Object& holder = Object::Create("Sample");
  auto& sample = holder.Add<quillfen::Example>();
  sample.Log = holder.AddChild("Log").Add<Label>();
  sample.Output = holder.AddChild("Output").Add<Label>();
  // Gives the sample a frame with its labels in place before the sign-in.
  Step();

  sample.SignIn();
  const Attempt attempt = Browsed("/provider/dialog/oauth");
  // The app id comes from the sample's own build setting.
  EXPECT_EQ(attempt.clientId, "100000000000001");
  Return(attempt.redirect + "?code=fb-code&state=" + attempt.state);
  listener.Release();
  const auto bodies = SocialLogins(1);
  ASSERT_THAT(bodies, SizeIs(1));
  EXPECT_EQ(bodies[0]["meta"], Json(Json::Object{{"id", "10"}, {"name", "Minjun"}, {"email", "mj@example.com"}}));
  EXPECT_EQ(sample.Output->text, "Hello, Minjun, mj@example.com!");
  // The label may lag behind the log, so its text is waited for and not checked at once.
  ASSERT_TRUE(StepUntil([&] { return sample.Log->text.find("로그인성공") != std::string::npos; }));
  EXPECT_TRUE(Logged("AuthCallBack"));
  EXPECT_FALSE(Logged("fb-token"));
  EXPECT_EQ(sample.Log->text.find("fb-token"), std::string::npos);

  // A refused dialog shows Facebook's error and sends nothing.
  sample.SignIn();
  const Attempt refused = Browsed("/provider/dialog/oauth");
  Return(refused.redirect + "?error=access_denied&state=" + refused.state);
  EXPECT_EQ(sample.Output->text, "access_denied");
  EXPECT_THAT(SocialLogins(0), IsEmpty());

  // A long run shows its latest lines only. The answers to the title's own requests add lines of their own whenever
  // they come, so the view is held to the log's latest lines, whatever they are.
  const auto latestLines = [&] {
    const std::string& log = WholeLog();
    size_t start = log.size();
    for (int breaks = 0; start > 0; --start) {
      if (log[start - 1] == '\n' && ++breaks > quillfen::Example::kShownLines) break;
    }
    return log.substr(start);
  };
  for (int line = 0; line < 20; ++line) Log::Info("line {}", line);
  // The expected text is worked out anew at each poll, since late answers may still add lines to
  // the log.
  EXPECT_TRUE(StepUntil([&] { return sample.Log->text == latestLines(); })) << sample.Log->text;
  EXPECT_EQ(std::ranges::count(sample.Log->text, '\n'), quillfen::Example::kShownLines);
  EXPECT_NE(sample.Log->text.find("line 19\n"), std::string::npos);
}

TEST_F(ProviderLoginTest, KakaosRecordReachesTheBackEndWithItsDeclaredMembersAndTheIdAsText) {
  listener.Answer("/provider/oauth/token", {.body = R"({"access_token":"k-token","expires_in":21599})"});
  // A numeric id, a member the login does not pass on, and an account without an email: the three
  // cases checked below.
  listener.Answer("/provider/v2/user/me",
                  {.body = R"({"id":2000000001,"new_member":1,"kakao_account":{"has_email":false,
                               "email_needs_agreement":true,"profile":{"nickname":"서연"}}})"});
  Object::FindOfType<KakaoLoginManager>()->KakaoLogin();
  const Attempt attempt = Browsed("/provider/oauth/authorize");
  Return(attempt.redirect + "?code=k-code&state=" + attempt.state);
  const auto bodies = SocialLogins(1);
  ASSERT_THAT(bodies, SizeIs(1));
  const Json& meta = bodies[0]["meta"];
  // The number goes out as text, while new_member is dropped and the absent email turns into null.
  EXPECT_EQ(meta["id"], Json("2000000001"));
  EXPECT_EQ(meta.Find("new_member"), nullptr);
  EXPECT_TRUE(meta["kakao_account"]["email"].IsNull());
  EXPECT_EQ(meta["kakao_account"]["email_needs_agreement"], Json(true));
  EXPECT_EQ(meta["kakao_account"]["profile"]["nickname"], Json("서연"));
  EXPECT_FALSE(Logged("k-token"));
}

TEST_F(ProviderLoginTest, AFailedTokenExchangeEndsInTheFailureNotice) {
  listener.Answer("/provider/oauth/token", {.status = 401});
  Tap("Log in");
  Tap("Kakao");
  const Attempt attempt = Browsed("/provider/oauth/authorize");
  Return(attempt.redirect + "?code=k-code&state=" + attempt.state);
  // Waits for the failure signal, which comes after the 401 has been handled; before that the
  // notice could not be expected.
  ASSERT_TRUE(StepUntil([&] { return failures > 0; }));
  EXPECT_TRUE(Shows("Login Failed"));
  EXPECT_FALSE(Shows("Complete the login in your browser"));
  EXPECT_THAT(SocialLogins(0), IsEmpty());
}

}  // namespace
}  // namespace vorn
