#include "server/rooms/room_server.h"

using namespace vorn;

/// Two players are in a room and a third is at the door. The input is packets: who sends it, its length, its bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  RoomService service({.send = [](auto, ByteSpan packet, bool) { wire::Decode(packet) ? void() : std::abort(); },
                       .drop = [](int) {},
                       .admit = RoomServer::AdmitAnyone});
  service.OnConnect(2);
  for (const int peer : {0, 1}) {
    service.OnConnect(peer);
    service.OnPacket(peer,
                     wire::Encode(wire::Hello{.gameVersion = "v", .nickname = "n", .userId = std::to_string(peer)}));
    service.OnPacket(peer, wire::Encode(wire::Join{"r"}));
  }
  for (ByteReader input({bytes, size}); !input.AtEnd();) {
    const int peer = input.Read<uint8_t>() % 3;
    service.OnPacket(peer, input.ReadBytes(input.Read<uint8_t>()));
  }
  return 0;
}
