#pragma once

#include <thread>

#include "server/rooms/room_service.h"

namespace vorn {

/// Runs the room service on a thread of its own, for as long as it exists.
class RoomServer {
 public:
  static constexpr int kMaxPlayers = 1024;
  using Admit = decltype(RoomService::Links::admit);

  /// `admit` is called on the service's thread.
  RoomServer(NetHost listener, Admit admit);

  int Port() const { return host.Port(); }
  /// For a service that takes every joiner at its word.
  static std::optional<std::string> AdmitAnyone(const wire::Hello& hello, ByteSpan) { return hello.nickname; }

 private:
  void Run(const std::stop_token& stop);

  NetHost host;
  RoomService service;
  std::jthread thread;
};

}  // namespace vorn
