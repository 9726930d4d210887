#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/http.h"

namespace vorn {

/// A web server on a free loopback port that notes every request and answers what it was told to. It runs on threads of
/// its own, so it also serves another process.
///
///     RecordingListener listener;
///     listener.StandInForBackEnd();
///     listener.Answer("/api/v2/zone/z1", {.body = "garbage"});
class RecordingListener {
 public:
  enum class Security { Plain, SelfSigned };

  struct Request {
    std::string method;
    std::string target;  ///< Path and query, as they were sent.
    HttpFields headers;
    std::string body;

    /// Case-blind; empty when missing.
    std::string Header(std::string_view name) const;
  };

  struct Reply {
    int status = 200;
    std::string body;
    HttpFields headers;
    bool cutOff = false;  ///< Promises more than the body, and hangs up after it.
    bool held = false;    ///< Sent only after Release.
  };

  explicit RecordingListener(Security security = Security::Plain);
  ~RecordingListener();

  /// Such as "http://127.0.0.1:40123".
  const std::string& Address() const;
  /// Of a SelfSigned listener: the file to trust.
  Path Certificate() const;
  /// Points the build settings' back-end addresses here, under the local server's paths, until the listener ends.
  void StandInForBackEnd();

  /// For every path without an answer of its own; at first an empty 404.
  void Answer(Reply reply);
  /// Passes every request without an answer of its own on to that origin, with its method, head and body, and gives
  /// back the origin's answer. The Host header is passed on too, so addresses in the answer lead here.
  void ForwardTo(std::string origin);
  /// May change each forwarded answer before it goes out; an empty function leaves them as they come. It runs on the
  /// listener's threads.
  using Tampering = std::function<void(const Request&, Reply&)>;
  void Tamper(Tampering tampering);
  /// A path with a query goes before the same path without.
  void Answer(std::string path, Reply reply);
  void Release();

  /// The requests since the last call, in the order they were complete.
  std::vector<Request> TakeRequests();
  size_t RequestCount() const;
  int ConnectionCount() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// A loopback address at which every connection is refused.
std::string RefusingAddress();

}  // namespace vorn
