#include "support/room_guest.h"

namespace vorn {

RoomGuest::RoomGuest(Ticket details)
    : ticket(std::move(details)), host(NetHost::Connect(NetHost::Resolve("127.0.0.1").value(), ticket.port).value()) {}

void RoomGuest::SendBytes(ByteSpan packet, bool reliable) {
  host.Send(std::array{0}, packet, reliable);
  host.Flush();
}

void RoomGuest::Poll() {
  using Kind = NetHost::Happening::Kind;
  for (const NetHost::Happening& happening : host.Poll()) {
    dropped |= happening.kind == Kind::Closed || happening.kind == Kind::Lost;
    if (happening.kind != Kind::Received) continue;
    const wire::Message& message = inbox.emplace_back(wire::Decode(happening.packet).value());
    if (const auto* challenge = std::get_if<wire::Challenge>(&message)) {
      Send(wire::Hello{.gameVersion = ticket.gameVersion,
                       .nickname = ticket.userId,
                       .userId = ticket.userId,
                       .proof = wire::Proof(Sha256(AsBytes(ticket.accessToken)), challenge->nonce, ticket.userId)});
    } else if (std::holds_alternative<wire::Welcome>(message)) {
      Send(ticket.join);
    } else if (const auto* joined = std::get_if<wire::Joined>(&message)) {
      actor = joined->actor;
    }
  }
}

}  // namespace vorn
