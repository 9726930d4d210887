#pragma once

#include <gmock/gmock.h>

#include "platform/http/http.h"
#include "support/local_server.h"

namespace vorn {

struct Reply {
  /// A member of the JSON body.
  const Json& operator[](std::string_view key) const { return json[key]; }
  const Json::Array& Items() const { return json.AsArray(); }

  int status = 0;
  std::string text;
  Json json;
};

/// Somebody who talks to the server and waits for its replies. A path without a leading slash lies under /api/v2.
struct Visitor {
  Reply Get(std::string_view path) const;
  Reply Delete(std::string_view path) const;
  Reply Post(std::string_view path, const HttpFields& form = {}) const;
  Reply PostJson(std::string_view path, const Json& body) const;
  Reply Upload(std::string_view path, const std::vector<HttpFilePart>& files, const HttpFields& fields = {}) const;

  /// Gives the id. The mesh is "mesh of <name>".
  std::string Build(const std::string& name) const;
  /// On the first row of a TestZone's first section.
  Reply Publish(const std::string& buildingId, int block, XYZW rotation = {0, 0, 0, 1}) const;
  int64_t Coins() const { return Get("my-account/vorn-coin/balance")["vornCoin"].AsInteger(); }
  int64_t Cash() const { return Get("page/my-account/vorn-cash/balance")["vornCash"].AsInteger(); }

  HttpRequest Begin(HttpMethod method, std::string_view path) const;

  const LocalServer* server = nullptr;
  HttpFields headers;
  std::string id;
};

inline const std::string kFirstSection = SectionId("zone-test", 0, 0);
inline std::string BlockPath(int block) { return "block-information/" + Block::IdOf(kFirstSection, block); }
inline std::string BuildingPath(const std::string& id) { return "voxel-object-datum/" + id; }

/// One member of each item.
Json::Array Column(const Json& items, std::string_view key);

/// Runs `attempt` for 0 to `count` - 1, each on its own thread and all at once, and counts those answered with 200.
int CountWinners(int count, const std::function<Reply(int)>& attempt);

/// A server with the TestZone.
class ApiTest : public testing::Test {
 protected:
  explicit ApiTest(std::vector<std::string> arguments = {});

  Reply Register(const std::string& email, const std::string& username) const;
  Reply LogIn(const std::string& email, const std::string& password = kPassword) const;
  Visitor WithTokens(const Reply& tokens) const;
  /// Registered as <name>@example.com, and signed in.
  Visitor NewPlayer(const std::string& name) const;

  static constexpr const char* kPassword = "open & sesame+1";

  LocalServer server;
  Visitor stranger{&server};
  Visitor admin{&server};
};

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace vorn
