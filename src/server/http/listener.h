#pragma once

#include <memory>

#include "server/http/message.h"

namespace vorn {

struct ListenOptions {
  /// A numeric IPv4 or IPv6 address. Any but a loopback one needs a certificate.
  std::string address = "127.0.0.1";
  /// 0 picks a free one.
  int port = 0;
  /// PEM files; with them the listener speaks HTTPS only.
  Path certificateFile;
  Path keyFile;
};

/// What a listener serves. Both operations run on many threads at once, and may throw a Refusal.
struct Service {
  virtual ~Service() = default;
  /// Sees a request before its body has arrived, and gives the most bytes that the body may have.
  virtual size_t Admit(const Request& request) = 0;
  virtual Response Answer(const Request& request) = 0;
};

/// An HTTP server on threads of its own.
class Listener {
 public:
  /// Takes the port. Throws, with a sentence for the operator, when it cannot.
  explicit Listener(const ListenOptions& options);
  /// Waits for the requests under way.
  ~Listener();

  /// `service` has to outlive the listener.
  void Serve(Service& service);

  bool IsLoopback() const;
  /// The listening address, or the machine's name when it listens on all of them.
  const std::string& Host() const;
  int Port() const;
  /// "scheme://host:port"
  std::string Origin() const;

 private:
  struct Daemon;
  std::unique_ptr<Daemon> daemon;
};

}  // namespace vorn
