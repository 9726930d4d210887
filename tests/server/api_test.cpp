/*
 * Carries out what the server tests share: it turns a visitor's call into an HTTP request, waits
 * for the answer and keeps status, text and parsed JSON together. The fixture starts and seeds a
 * server, then gives out visitors who differ only in the headers they send. Registering, logging
 * in and reading the user's id are ordinary requests too, so they work only while the server runs.
 */
#include "server/api_test.h"

#include <latch>
#include <thread>

#include "core/cypher_generator.h"
#include "platform/http/url.h"

namespace vorn {
namespace {

// A body that is not JSON leaves `json` null and is still there in `text`. The text is copied, so
// the reply does not depend on the request.
Reply Send(HttpRequest& request) {
  const HttpResponse& response = request.SendAndWait();
  return {response.status, std::string(response.Text()), Json::TryParse(response.Text()).value_or(Json())};
}

}  // namespace

HttpRequest Visitor::Begin(HttpMethod method, std::string_view path) const {
  const std::string base = path.starts_with("http") ? "" : server->Origin() + (path.starts_with('/') ? "" : "/api/v2/");
  HttpRequest request(method, base + std::string(path));
  for (const auto& [name, value] : headers) request.SetHeader(name, value);
  return request;
}

Reply Visitor::Get(std::string_view path) const {
  HttpRequest request = Begin(HttpMethod::Get, path);
  return Send(request);
}

Reply Visitor::Delete(std::string_view path) const {
  HttpRequest request = Begin(HttpMethod::Delete, path);
  return Send(request);
}

Reply Visitor::Post(std::string_view path, const HttpFields& form) const {
  HttpRequest request = Begin(HttpMethod::Post, path);
  return Send(form.empty() ? request : request.SetForm(form));
}

Reply Visitor::PostJson(std::string_view path, const Json& body) const {
  return Send(Begin(HttpMethod::Post, path).SetBody(AsBytes(body.Dump())));
}

Reply Visitor::Upload(std::string_view path, const std::vector<HttpFilePart>& files, const HttpFields& fields) const {
  return Send(Begin(HttpMethod::Post, path).SetMultipart(fields, files));
}

// Gives an empty string when the upload is refused.
std::string Visitor::Build(const std::string& name) const {
  const Reply reply = Upload("voxel-object-data",
                             {{"originalData", ToBytes("document")},
                              {"optimizedData", ToBytes("mesh of " + name)},
                              {"thumbnail", ToBytes("picture")}},
                             {{"name", name}});
  return reply.status == 200 ? reply.text : "";
}

Reply Visitor::Publish(const std::string& buildingId, int block, XYZW rotation) const {
  Json body = ToJson(BuildingPose{.position = {5.0f * block - 7.5f, 0, -7.5f}, .rotation = rotation});
  return PostJson(BuildingPath(buildingId) + "/publish", body.Set("sectionId", kFirstSection));
}

Json::Array Column(const Json& items, std::string_view key) {
  Json::Array column;
  for (const Json& item : items.AsArray()) column.push_back(item[key]);
  return column;
}

int CountWinners(int count, const std::function<Reply(int)>& attempt) {
  std::atomic<int> winners = 0;
  // Holds every thread until the last one has arrived, so that the attempts really overlap.
  std::latch start(count);
  std::vector<std::jthread> racers;
  for (int i = 0; i < count; ++i) {
    racers.emplace_back([&, i] {
      start.arrive_and_wait();
      const int status = attempt(i).status;
      // Losing must be a clean refusal; a 5xx or a missing status fails the test even if the
      // number of winners is right.
      EXPECT_TRUE(status == 200 || status / 100 == 4) << status;
      winners += status == 200;
    });
  }
  // Destroying a jthread joins it, so the count is final before it is read.
  racers.clear();
  return winners;
}

ApiTest::ApiTest(std::vector<std::string> arguments) : server(std::move(arguments)) {
  server.Seed(TestZone());
  // The settings hold the key encrypted, while the header needs it in the clear.
  admin.headers = {{"Secret-Key", CypherGenerator::Decrypt256(server.Settings().secretKey)}};
}

Reply ApiTest::Register(const std::string& email, const std::string& username) const {
  return stranger.Post("/auth/register", {{"email", email},
                                          {"username", username},
                                          {"password", kPassword},
                                          {"password_confirmation", kPassword},
                                          {"phone", "null"}});
}

Reply ApiTest::LogIn(const std::string& email, const std::string& password) const {
  // The credentials go into the query and the body stays empty. They need encoding, as kPassword
  // contains a space, "&" and "+".
  return stranger.Post("/auth/login?" + EncodeForm({{"email", email}, {"password", password}}));
}

Visitor ApiTest::WithTokens(const Reply& tokens) const {
  Visitor user{&server, {{"Authorization", tokens["type"].AsText() + " " + tokens["token"].AsText()}}};
  // The header must be set first, because the server tells whose token it is.
  user.id = user.Get("/auth/user-info")["id"].AsText();
  return user;
}

Visitor ApiTest::NewPlayer(const std::string& name) const {
  Register(name + "@example.com", name);
  return WithTokens(LogIn(name + "@example.com"));
}

}  // namespace vorn
