#include "server/rooms/room_server.h"

#include "platform/log/log.h"

namespace vorn {

RoomServer::RoomServer(NetHost listener, Admit admit)
    : host(std::move(listener)),
      service({.send = std::bind_front(&NetHost::Send, &host),
               .drop = std::bind_front(&NetHost::Drop, &host),
               .admit = std::move(admit)}),
      thread(std::bind_front(&RoomServer::Run, this)) {}

void RoomServer::Run(const std::stop_token& stop) {
  using Kind = NetHost::Happening::Kind;
  constexpr int kWaitMilliseconds = 20;
  while (!stop.stop_requested()) {
    for (const auto& [kind, peer, packet] : host.Poll(kWaitMilliseconds)) {
      try {
        if (kind == Kind::Connected) {
          service.OnConnect(peer);
        } else if (kind == Kind::Received) {
          service.OnPacket(peer, packet);
        } else {
          service.OnDisconnect(peer);
        }
      } catch (const std::exception& error) {
        Log::Error("A player is dropped from the rooms: {}", error.what());
        host.Drop(peer);
        service.OnDisconnect(peer);
      }
    }
  }
}

}  // namespace vorn
