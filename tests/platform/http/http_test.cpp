/*
 * Sends real requests to local listeners and checks both what the caller gets back and what the
 * server saw. Requests advance while the scene is stepped, so the tests send first and then step
 * until the request is done. Listeners are told their answers beforehand and can hold or cut a
 * reply to provoke failures. The later tests cover redirects, certificates, cancelling with a
 * scene and sharing of connections, and the last ones check URL and form parsing without a
 * network.
 */
#include "platform/http/http.h"

#include <gmock/gmock.h>

#include "core/yielder.h"
#include "platform/http/url.h"
#include "platform/scene/scenes.h"
#include "support/recording_listener.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::HasSubstr;
using testing::Not;

class Http : public SceneTest {
 protected:
  // The HTTP settings are global, so a timeout or certificate file set by one test would otherwise
  // leak into the next.
  ~Http() override { ConfigureHttp({}); }

  // Steps the scene until the request ends, whether in success or failure. A request must not be
  // done straight after Send, even when its address is refused at once.
  static HttpResponse Fetch(HttpRequest request) {
    request.Send();
    EXPECT_FALSE(request.IsDone());
    EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
    return request.Response();
  }
  static HttpResponse Get(std::string url) { return Fetch({HttpMethod::Get, std::move(url)}); }
  static RecordingListener::Reply Redirect(int status, std::string to) {
    return {.status = status, .headers = {{"Location", std::move(to)}}};
  }

  RecordingListener listener;
};

TEST_F(Http, CarriesLargeBodiesOverOneConnectionWhileGameTimeStandsStill) {
  // With game time stopped, a transfer that depended on scaled time would never finish.
  Time::scale = 0;
  std::string large(2'000'000, '\0');
  // The bytes count up and wrap after 256 values, so the body holds zeros and high bytes that text
  // handling could damage.
  std::iota(large.begin(), large.end(), 0);
  listener.Answer({.body = large, .headers = {{"X-Kind", "large"}}});
  for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Put}) {
    const HttpResponse response = Fetch(std::move(HttpRequest(method, listener.Address()).SetBody(AsBytes(large))));
    // Comparing inside EXPECT_TRUE keeps two megabytes of bytes out of a failure message.
    EXPECT_TRUE(response.Text() == large);
    EXPECT_EQ(response.Header("x-kind"), "large");
    EXPECT_TRUE(listener.TakeRequests().at(0).body == large);
  }
  EXPECT_EQ(listener.ConnectionCount(), 1);
}

/// Keeps what a download hands on.
struct Chunks : HttpDownloadHandler {
  using HttpDownloadHandler::HttpDownloadHandler;
  // The span covers the whole buffer, but only its first dataLength bytes are valid. An empty
  // buffer makes this return false, which the test below uses to stop a request.
  bool ReceiveData(std::span<const uint8_t> data, size_t dataLength) override {
    buffers.push_back(data.size());
    received.append(reinterpret_cast<const char*>(data.data()), dataLength);
    return !data.empty();
  }
  void ReceiveContentLength(uint64_t contentLength) override { lengths.push_back(contentLength); }
  void CompleteContent() override { ++completions; }

  std::string received;
  // Holds buffer sizes, not the number of bytes received.
  std::vector<size_t> buffers;
  std::vector<uint64_t> lengths;
  int completions = 0;
};

TEST_F(Http, ADownloadHandlerTakesTheBodyInChunksOfItsBuffer) {
  std::string body(40'000, '\0');
  std::iota(body.begin(), body.end(), 0);
  const auto fetch = [&](std::shared_ptr<Chunks> chunks) {
    return Fetch(std::move(HttpRequest(HttpMethod::Get, listener.Address() + "/a").SetDownloadHandler(chunks)));
  };
  listener.Answer("/a", {.body = body});
  const auto own = std::make_shared<Chunks>();
  EXPECT_TRUE(fetch(own).Ok());
  EXPECT_TRUE(own->received == body);
  EXPECT_EQ(own->lengths, std::vector<uint64_t>{40'000});
  EXPECT_EQ(own->completions, 1);

  const auto fixed = std::make_shared<Chunks>(std::vector<uint8_t>(16384));
  const HttpResponse response = fetch(fixed);
  EXPECT_TRUE(response.Ok());
  // A body given to a handler is not kept in the response as well.
  EXPECT_TRUE(response.body.empty());
  EXPECT_TRUE(fixed->received == body);
  // 40,000 bytes need at least three buffers of 16,384, as two hold only 32,768. Smaller
  // deliveries from the network may lead to more calls, so the count has no upper limit.
  EXPECT_GE(fixed->buffers.size(), 3);
  EXPECT_THAT(fixed->buffers, testing::Each(16384));

  // False from a chunk stops the request, which then never completes.
  const auto empty = std::make_shared<Chunks>(std::vector<uint8_t>());
  EXPECT_FALSE(fetch(empty).Ok());
  EXPECT_EQ(empty->buffers, std::vector<size_t>{0});
  EXPECT_EQ(empty->completions, 0);

  // Neither a redirect's body nor an error's reaches the handler.
  listener.Answer("/moved", Redirect(302, "/a"));
  listener.Answer("/missing", {.status = 404, .body = "no such thing"});
  const auto followed = std::make_shared<Chunks>();
  EXPECT_TRUE(
      Fetch(std::move(HttpRequest(HttpMethod::Get, listener.Address() + "/moved").SetDownloadHandler(followed))).Ok());
  EXPECT_TRUE(followed->received == body);
  const auto refused = std::make_shared<Chunks>();
  const HttpResponse missing =
      Fetch(std::move(HttpRequest(HttpMethod::Get, listener.Address() + "/missing").SetDownloadHandler(refused)));
  // An error's body stays readable in the response although the handler gets none of it.
  EXPECT_EQ(missing.Text(), "no such thing");
  EXPECT_TRUE(refused->received.empty());
  EXPECT_EQ(refused->completions, 0);
}

TEST_F(Http, FailuresHaveATextThatHoldsNoAddress) {
  // The silent case only ends by timing out, so this limit decides how long the test takes.
  ConfigureHttp({.timeoutSeconds = 1});
  listener.Answer("/refused", {.status = 403, .body = "no"});
  listener.Answer("/cut", {.body = "half", .cutOff = true});
  listener.Answer("/silent", {.held = true});
  listener.Answer("/loop", Redirect(302, "/loop"));
  const std::pair<std::string, std::string> cases[] = {
      {listener.Address() + "/refused", "403"},      {listener.Address() + "/cut", "partial"},
      {listener.Address() + "/silent", "timed out"}, {listener.Address() + "/loop", "redirects"},
      {RefusingAddress() + "/", "connect"},          {"nonsense", "not a web address"},
  };
  for (const auto& [url, reason] : cases) {
    // The query stands for a secret in an address; the error must name the reason without
    // repeating it.
    EXPECT_THAT(Get(url + "?password=hunter2").error, AllOf(HasSubstr(reason), Not(HasSubstr("hunter2"))));
  }
}

TEST_F(Http, NeitherAnAddressNorARedirectReachesAFileOrPlainHttpElsewhere) {
  // The file name really contains a space and the characters "%20", so decoding the path like a
  // web address would look for another file.
  const std::string file = "file://" + (dataFolder / "a b%20.txt").string();
  ASSERT_TRUE(WriteFile(dataFolder / "a b%20.txt", AsBytes("mine")));
  EXPECT_EQ(Fetch(HttpRequest::LocalFile(file)).Text(), "mine");
  EXPECT_FALSE(Fetch(HttpRequest::LocalFile("file://" + dataFolder.path.string())).Ok());

  // The last two hosts only look local: one merely begins with the loopback address, the other has
  // "localhost" as the user name before the @. Both lead elsewhere, so plain HTTP is refused.
  const std::pair<std::string, std::string> cases[] = {
      {"file:///etc/passwd", "not a web address"},         {"ftp://127.0.0.1/", "not a web address"},
      {"http://example.invalid/", "Plain http"},           {"http://127.0.0.1.example.invalid/", "Plain http"},
      {"http://localhost@example.invalid/", "Plain http"},
  };
  for (const auto& [url, reason] : cases) {
    EXPECT_THAT(Get(url).error, HasSubstr(reason)) << url;
    // The same addresses are tried as redirect targets, since a check on the first address alone
    // would let a server point the client at them.
    listener.Answer(Redirect(302, url));
    EXPECT_THAT(Get(listener.Address()).error, HasSubstr(reason)) << url;
  }
}

TEST_F(Http, CredentialsFollowARedirectOnlyWithinOneServer) {
  RecordingListener other;
  other.Answer({.body = "there"});
  // A 307 repeats the request with its method and body, while a 303 turns it into a GET without
  // one. The second hop also goes to another server, so the secret header must be dropped there.
  listener.Answer("/first", Redirect(307, "/second"));
  listener.Answer("/second", Redirect(303, other.Address() + "/third"));
  HttpRequest request(HttpMethod::Post, listener.Address() + "/first");
  request.SetHeader("Secret-Key", "key").SetForm({{"a", "1"}});
  // A line break in a value would start a new header line of its own.
  EXPECT_THROW(request.SetHeader("Authorization", "a\r\nInjected: 1"), std::invalid_argument);
  EXPECT_EQ(Fetch(std::move(request)).Text(), "there");

  const auto second = listener.TakeRequests().at(1), third = other.TakeRequests().at(0);
  EXPECT_EQ(std::tuple(second.method, second.Header("Secret-Key"), second.body), std::tuple("POST", "key", "a=1"));
  EXPECT_EQ(std::tuple(third.method, third.Header("Secret-Key"), third.body), std::tuple("GET", "", ""));

  // With following switched off, the redirect itself is the answer and its target can be read.
  HttpRequest staying(HttpMethod::Get, listener.Address() + "/first");
  EXPECT_EQ(Fetch(std::move(staying.SetFollowRedirects(false))).Header("Location"), "/second");
}

TEST_F(Http, ACertificateMustBeTrustedAndNameTheHost) {
  RecordingListener secure(RecordingListener::Security::SelfSigned);
  secure.Answer({.body = "safe"});
  EXPECT_THAT(Get(secure.Address()).error, HasSubstr("certificate"));
  ConfigureHttp({.caFile = secure.Certificate()});
  // The certificate is trusted by now, but it does not name "localhost", so the same server under
  // that name is still refused.
  EXPECT_THAT(Get(fmt::format("https://localhost:{}", Url::Parse(secure.Address())->port)).error,
              HasSubstr("certificate"));
  // Both failures came before any request was sent over the connection.
  EXPECT_EQ(secure.RequestCount(), 0u);
  EXPECT_EQ(Get(secure.Address()).Text(), "safe");
}

TEST_F(Http, ASceneChangeCancelsItsRequestsAndNoOthers) {
  listener.Answer({.held = true});
  std::vector<std::string> finished;
  const auto fetch = [&](Component& owner, std::string name) {
    // The routine belongs to its component. It records a failed request too, so a cancelled one
    // that wrongly resumed would show up in the list.
    owner.Start([&, name]() -> Routine {
      HttpRequest request(HttpMethod::Get, listener.Address());
      co_await Yielder::GetRequestAsyncOperation(request);
      finished.push_back(request.Response().Ok() ? name : "failed");
    });
  };
  Component& kept = Make<Component>();
  // Without this the component would go with the old scene, and its request with it.
  kept.object.KeepAcrossScenes();
  fetch(kept, "kept");
  // More than there are connections, so some are still waiting for one.
  for (int i = 0; i < 50; ++i) fetch(Make<Component>(), "under way");
  // Waiting for arrivals makes sure that some requests are truly under way when the scene changes.
  ASSERT_TRUE(StepUntil([&] { return listener.RequestCount() >= 8; }));
  // No step follows before the scene change, so this covers a request that has only just been
  // started.
  fetch(Make<Component>(), "not begun");

  Scenes::Register("After requests", [] {});
  Scenes::LoadNow("After requests");
  listener.Release();
  // A new request has to get through after so many were cancelled, which shows that their
  // connections do not stay blocked.
  EXPECT_TRUE(Get(listener.Address()).Ok());
  ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
  EXPECT_THAT(finished, testing::ElementsAre("kept"));
}

TEST_F(Http, AWholeZoneOfRequestsAtOnceSharesFewConnections) {
  listener.Answer({.body = "section"});
  std::vector<HttpRequest> requests;
  for (int i = 0; i < 300; ++i) requests.emplace_back(HttpMethod::Get, listener.Address()).Send();
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(requests, &HttpRequest::IsDone); }));
  for (const HttpRequest& request : requests) ASSERT_EQ(request.Response().Text(), "section");
  // 300 requests are started together, so most of them have to wait for a connection that another
  // has used.
  EXPECT_LE(listener.ConnectionCount(), 32);
}

TEST(Url, TakesAddressesAndLinksApart) {
  const auto web = Url::Parse("HTTPS://Example.org/a%2Fb?id=%EC%84%9C+x&id=2&flag#top");
  ASSERT_TRUE(web);
  // Scheme and host become lower case and the port follows from https, but the escaped slash stays
  // escaped, as decoding it would change the path's structure.
  EXPECT_EQ(std::tie(web->scheme, web->host, web->port, web->path, web->fragment),
            std::tuple("https", "example.org", 443, "/a%2Fb", "top"));
  // The escapes are one UTF-8 character and the plus is a space. Of two values under one name, the
  // first is returned.
  EXPECT_EQ(web->QueryValue("id"), "서 x");
  EXPECT_EQ(web->QueryValue("flag"), "");
  EXPECT_EQ(web->QueryValue("ID"), std::nullopt);
  EXPECT_EQ(Url::Parse("game://world?id=7").value().QueryValue("id"), "7");
  EXPECT_TRUE(Url::Parse("http://[::1]:80/").value().IsLoopback());
  for (const char* broken : {"", "/only/a/path", "http://", "http://host:port/"})
    EXPECT_FALSE(Url::Parse(broken)) << broken;
}

TEST(Url, FormsSurviveEveryByteAndBrokenEscapesStayAsTheyAre) {
  // Every byte value includes &, =, + and %, which would split or alter the form if they were not
  // escaped.
  std::string everyByte(256, '\0');
  std::iota(everyByte.begin(), everyByte.end(), 0);
  const HttpFields fields = {{"a&b", everyByte}, {"empty", ""}};
  EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
  // Only %41 is a whole escape and becomes A. The broken ones stay, and so does the plus, which
  // means a space only in forms.
  EXPECT_EQ(PercentDecode("%zz%4%41+%"), "%zz%4A+%");
}

}  // namespace
}  // namespace vorn
