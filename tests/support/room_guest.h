#pragma once

#include <deque>

#include "platform/rooms/net_host.h"
#include "platform/rooms/protocol.h"

namespace vorn {

/// Another player, who speaks the room protocol directly and so can say anything. It connects and joins by itself, as
/// long as it is polled.
class RoomGuest {
 public:
  struct Ticket {
    int port = 0;
    std::string userId;  ///< Its nickname too.
    wire::Join join{"room", {.publishUserIds = true}};
    std::string gameVersion = "0.11";
    std::string accessToken;
  };

  explicit RoomGuest(Ticket details);

  void Poll();
  void Send(const wire::Message& message) { SendBytes(wire::Encode(message), wire::IsReliable(message)); }
  void SendBytes(ByteSpan packet, bool reliable = true);

  /// Polls, and takes the oldest message of that kind out of the inbox.
  template <class Kind>
  std::optional<Kind> Take() {
    Poll();
    const auto found = std::ranges::find_if(inbox, [](const auto& it) { return std::holds_alternative<Kind>(it); });
    if (found == inbox.end()) return std::nullopt;
    Kind message = std::get<Kind>(std::move(*found));
    inbox.erase(found);
    return message;
  }

  /// 0 until it has joined.
  int32_t actor = 0;
  bool dropped = false;
  std::deque<wire::Message> inbox;

 private:
  Ticket ticket;
  NetHost host;
};

}  // namespace vorn
