#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vorn {

/// One request that reached a LoopbackListener. `target` is the path with its query, as sent.
struct LoopbackRequest {
  std::string method;
  std::string target;
  /// A form that was posted, still encoded.
  std::string body;
};

/// A tiny web server on 127.0.0.1 and a port that the system picks, for a browser to hand back a redirect. It never
/// blocks: call Poll once a frame. Each request is answered with `page` and the connection closed.
class LoopbackListener {
 public:
  /// Empty when no port can be had.
  static std::optional<LoopbackListener> Open(std::string page);
  LoopbackListener(LoopbackListener&&) noexcept;
  LoopbackListener& operator=(LoopbackListener&&) noexcept;
  ~LoopbackListener();

  int Port() const;
  /// Such as "http://127.0.0.1:40123".
  std::string Origin() const;
  /// The next whole request that has arrived, if any.
  std::optional<LoopbackRequest> Poll();

 private:
  struct State;
  explicit LoopbackListener(std::unique_ptr<State> state);
  std::unique_ptr<State> state;
};

}  // namespace vorn
