#pragma once

#include <gmock/gmock.h>

#include "backend/server_manager.h"
#include "core/cypher_generator.h"
#include "support/recording_listener.h"
#include "support/scene_test.h"

namespace vorn {

/// Stands in for any callback, and notes what it gets as text: a record as JSON, a missing one as "null".
struct Probe : Tracked {
  template <class Argument>
  operator Callback<Argument>() {
    return {*this, [this](Argument value) { calls.push_back(Describe(value)); }};
  }

  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (detail::kIs<T, std::optional>) {
      return value ? Describe(*value) : "null";
    } else if constexpr (std::is_same_v<T, Bytes> || std::is_same_v<T, std::string>) {
      return {value.begin(), value.end()};
    } else {
      return DumpJson(value);
    }
  }

  std::vector<std::string> calls;
};

/// A ServerManager whose back end is a recording listener.
class ClientTest : public SceneTest {
 protected:
  static constexpr const char* kToken = "Bearer user-token";
  static constexpr const char* kAdministrationKey = "administration-key";

  ClientTest() {
    listener.StandInForBackEnd();
    buildSettings.secretKey = CypherGenerator::Encrypt256(kAdministrationKey);
  }
  ~ClientTest() override {
    for (const char* secret : {"user-token", "refresh-token", kAdministrationKey, "hunter"}) {
      EXPECT_FALSE(Logged(secret)) << secret;
    }
  }

  void ActSignedIn() {
    server.authToken = kToken;
    server.refreshToken = "refresh-token";
    server.loginedUserInfo = {.id = "me", .email = "me@example.org"};
  }
  /// Until every request has ended, with a callback or without.
  void Settle() {
    EXPECT_TRUE(StepUntil([&] { return server.PendingRequests() == 0; }));
  }

  RecordingListener listener;
  ServerManager& server = Make<ServerManager>();
  Probe probe;
};

}  // namespace vorn
