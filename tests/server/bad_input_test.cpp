/*
 * Sends the server requests that no proper client would make and checks that it refuses them in an
 * orderly way. One test writes raw bytes to a socket, since an HTTP client might repair or reject
 * such requests itself. The others walk the server's route table, first without valid credentials
 * and then with valid ones but random ids and values. A route added to the table is therefore
 * covered without any change here.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <random>

#include "platform/http/url.h"
#include "server/api/api.h"
#include "server/api_test.h"

namespace vorn {
namespace {

/// The status of the reply to these very bytes, or 0 when the server just hangs up.
int SendRaw(int port, const std::string& request) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  // The server may refuse and close before it has read everything; without MSG_NOSIGNAL that could
  // end the test process with SIGPIPE.
  send(connection, request.data(), request.size(), MSG_NOSIGNAL);
  // Room for the 12 characters of "HTTP/1.1 404" and a final zero. The buffer starts out zeroed,
  // so a short or empty reply is terminated as well.
  char reply[13] = {};
  recv(connection, reply, sizeof(reply) - 1, MSG_WAITALL);
  close(connection);
  // std::size counts the literal's closing zero, giving 9, which also skips the space and lands on
  // the status. An empty reply reads as 0.
  return std::atoi(reply + std::size("HTTP/1.1"));
}

using BadInput = ApiTest;

TEST_F(BadInput, BrokenRequestsAreRefused) {
  const Visitor ann = NewPlayer("Ann");
  const auto get = [](const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"; };
  // Fills in the true length and Ann's token, so these requests fail for their content and not for
  // missing credentials.
  const auto post = [&](const char* path, const char* type, const std::string& body) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", path,
        ann.headers[0].second, type, body.size(), body);
  };
  const char* multipart = "multipart/form-data; boundary=bb";
  // Lacks the closing "--bb--", which makes it a truncated upload.
  const std::string part = "--bb\r\nContent-Disposition: form-data; name=\"picture\"\r\n\r\nface";
  // An encoded slash must stay inside its path segment, neither climbing out of a folder nor
  // reaching another route. The length of 99999999999 is refused on the header alone, as no body
  // follows. The 60,000 opening brackets must end as a parse error and not exhaust the stack.
  const std::pair<std::string, int> kCases[] = {
      {get("/StreamingAssets/../client.toml"), 404},
      {get("/StreamingAssets/..%2F..%2Fclient.toml"), 404},
      {get("/StreamingAssets/NpcInfo.json%00"), 404},
      {get("/api/v2/zone/zone-test%2Fsections"), 404},
      {get("/api/v2/zone/'%20OR%201=1--"), 404},
      {get("/share/%3Cscript%3E"), 404},
      {get("/api/v2/section?zoneId=%ff&xIndex=%&yIndex"), 400},
      {get("*"), 400},
      {get("/" + std::string(40'000, 'a')), 414},
      {"GET / HTTP/1.1\r\nHost: a\"b/\r\n\r\n", 400},
      {"BREW /auth/login HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n", 413},
      {post("/auth/register", "application/x-www-form-urlencoded", std::string(100'000, 'a')), 413},
      {post("/auth/social-login", "application/json", std::string(60'000, '[')), 400},
      {post("/api/v2/profile-pic", "multipart/form-data", part), 400},
      {post("/api/v2/profile-pic", multipart, part), 400},
      {post("/api/v2/profile-pic", multipart, "--bb\r\n\r\nnameless\r\n--bb--\r\n"), 400},
  };
  for (const auto& [request, status] : kCases) {
    // Only the first 300 characters are shown, because some requests are tens of thousands long.
    EXPECT_EQ(SendRaw(server.HttpPort(), request), status) << request.substr(0, 300);
  }
  // None of the broken uploads may have left a picture behind. The same part with its closing
  // boundary is then accepted, which shows that the ending was all it lacked.
  EXPECT_TRUE(ann.Get("page/user/info")["profilePic"].IsNull());
  EXPECT_EQ(SendRaw(server.HttpPort(), post("/api/v2/profile-pic", multipart, part + "\r\n--bb--\r\n")), 200);
}

/// The server's own list of routes, so that a new one is swept as well.
struct EveryRoute : ApiTest {
  // This router only supplies the list; the requests themselves go to the real server.
  EveryRoute() { AddAllRoutes(router, {}); }

  // Builds a path from the route's segments and calls `nextId` anew for every "{}", so "/zone/{}"
  // can become "/zone/x". A POST sends `body` if there is one and the form otherwise, a GET
  // carries the form in its query, and a DELETE sends neither.
  static Reply Send(const Visitor& who, const Route& route, const std::function<std::string()>& nextId,
                    const HttpFields& form = {}, const Json& body = {}) {
    std::string path;
    for (const std::string& segment : route.segments) path += "/" + (segment == "{}" ? nextId() : segment);
    if (route.method == "POST") return body.IsNull() ? who.Post(path, form) : who.PostJson(path, body);
    return route.method == "GET" ? who.Get(path + "?" + EncodeForm(form)) : who.Delete(path);
  }

  // Opened after the base class has started the server, and declared before the router that refers
  // to it.
  Database db{server.DatabaseFile()};
  Router router{db, "unused"};
};

TEST_F(EveryRoute, ChangesNeedATokenAndInternalOnesTheKey) {
  const std::set<std::string> waysIn = {"/auth/register", "/auth/login", "/auth/social-login", "/auth/token/refresh"};
  const Visitor guesser{&server, {{"Authorization", "Bearer guess"}, {"Secret-Key", "guess"}}};
  const Visitor ann = NewPlayer("Ann");
  for (const Route& route : router.Routes()) {
    // A GET is open if the route itself says so. Anything else is open only if it is listed in
    // `waysIn`, so a new route that changes something fails here until it asks for credentials or
    // is added on purpose.
    const bool isOpen = route.method == "GET" ? route.caller == Route::Caller::Anyone : waysIn.contains(route.pattern);
    if (isOpen) continue;
    // Nobody, somebody with wrong credentials and, for internal routes, a player with a valid
    // token, which must not stand in for the key. Elsewhere the third is just the stranger again.
    for (const Visitor& who : {stranger, guesser, route.pattern.starts_with("/internal") ? ann : stranger}) {
      // "x" names nothing, so this also requires that credentials are checked before the object is
      // looked up.
      EXPECT_EQ(Send(who, route, [] { return "x"; }).status, 401) << route.pattern;
    }
  }
}

TEST_F(EveryRoute, NonsenseIsNeverAServerError) {
  constexpr int kTriesPerRoute = 24;
  Visitor ann = NewPlayer("Ann");
  // With both the token and the key, requests get past the access check and reach the code that
  // reads the input.
  ann.headers.push_back(admin.headers[0]);
  // Real ids are mixed with malformed ones, so that some requests find their object and go on to
  // the form or body.
  const std::string ids[] = {ann.id,
                             ann.Build("Hut"),
                             "zone-test",
                             kFirstSection,
                             Block::IdOf(kFirstSection, 1),
                             kFirstSection + "--1",
                             buildSettings.dogProductId,
                             "-",
                             "%00",
                             "%ff'"};
  // Covers the edges of number parsing, text that is not valid UTF-8, wrong JSON types and values
  // that are valid somewhere else.
  const Json values[] = {"",
                         "-1",
                         "0",
                         "2147483647",
                         "99999999999999999999",
                         "[]",
                         "[{}]",
                         "null",
                         "\xff",
                         "'; --",
                         ann.id,
                         kFirstSection,
                         "zone-test",
                         buildSettings.dogProductId,
                         -1,
                         1e300,
                         true,
                         Json::Array{},
                         Json::Parse(R"({"x": 1e38, "z": -1e6})"),
                         Json::Parse(R"([{"value": -1, "xIndex": -9}])")};
  const char* keys[] = {"_id",          "name",       "type",           "meta",
                        "email",        "username",   "password",       "productId",
                        "count",        "vornCoin",   "data",           "value",
                        "activeHours",  "receiverId", "charType",       "customCfg",
                        "themeIndex",   "page",       "limit",          "order",
                        "zoneId",       "zone_id",    "xIndex",         "yIndex",
                        "sectionId",    "position",   "rewards",        "startedAt",
                        "sections",     "spawn",      "xSectionLength", "voxelObjectDatumId",
                        "refresh_token"};
  // Left at its default seed, so every run draws the same sequence of choices.
  std::minstd_rand random;
  const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
  for (const Route& route : router.Routes()) {
    // Freezing would end Ann's account and deleting could remove her building; later requests
    // would then fail early and test little.
    if (route.pattern == "/auth/user/freeze" || route.method + route.pattern == "DELETE/api/v2/voxel-object-datum/{}")
      continue;
    for (int i = 0; i < kTriesPerRoute; ++i) {
      HttpFields form;
      Json body;
      for (const char* key : keys) {
        const Json value = pick(values);
        form.emplace_back(key, value.IsText() ? value.AsText() : value.Dump());
        // Even tries leave the body null, so a POST sends the form. On odd tries each key enters
        // the JSON body with a chance of one half, which also tests absent members.
        if (i % 2 && random() % 2) body.Set(key, value);
      }
      const Reply reply = Send(ann, route, [&] { return pick(ids); }, form, body);
      // The stand-in text service refuses as the outside service does.
      const Json& refusal = route.pattern.starts_with("/stand-in/text/") ? reply["error"] : reply.json;
      // Besides a 4xx status, a refusal has to carry a message in text.
      ASSERT_TRUE(reply.status == 200 || (reply.status / 100 == 4 && refusal["message"].IsText()))
          << route.pattern << ' ' << reply.status << ' ' << EncodeForm(form);
    }
  }
}

}  // namespace
}  // namespace vorn
