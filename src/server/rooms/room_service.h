#pragma once

#include <functional>
#include <map>

#include "platform/rooms/net_host.h"
#include "platform/rooms/protocol.h"

namespace vorn {

/// Keeps the rooms and passes the players' messages on. It trusts nothing in them, and knows no socket.
class RoomService {
 public:
  using Peer = NetHost::Peer;

  struct Links {
    std::function<void(std::span<const Peer>, ByteSpan packet, bool reliable)> send;
    std::function<void(Peer)> drop;
    /// The name that the joiner goes by, or nothing if its user id is not proven.
    std::function<std::optional<std::string>(const wire::Hello&, ByteSpan nonce)> admit;
  };

  explicit RoomService(Links outside) : links(std::move(outside)) {}

  void OnConnect(Peer peer);
  /// A packet that is malformed, oversized or out of turn drops its peer.
  void OnPacket(Peer peer, ByteSpan packet);
  void OnDisconnect(Peer peer);

 private:
  /// Game version and name.
  using RoomKey = std::pair<std::string, std::string>;

  struct Client {
    Peer peer = 0;
    Bytes nonce;
    std::optional<std::string> gameVersion;  ///< Set once admitted.
    std::optional<RoomKey> room;
    RoomPlayer player;
    /// Its live objects by view id, where they were last seen.
    std::map<int32_t, wire::Spawn> objects;
  };

  struct Room {
    RoomOptions options;
    int32_t lastActor = 0;
    std::map<int32_t, Client*> members;
  };

  void Send(const Client& to, const wire::Message& message);
  /// To one actor of the sender's room, or with 0 to all the others.
  void Relay(const Client& from, const wire::Message& message, int32_t receiver = 0);
  static RoomPlayer AsOthersSee(const Client& client, const Room& room);
  static std::optional<wire::JoinFailed> Refusal(const Client& client, const Room& room);

  // Each says false to have the client dropped.
  bool On(Client& client, wire::Hello& hello);
  bool On(Client& client, wire::Join& join);
  bool On(Client& client, wire::Properties& properties);
  bool On(Client& client, wire::Spawn& spawn);
  bool On(Client& client, wire::Despawn& despawn);
  bool On(Client& client, wire::Call& call);
  bool On(Client& client, wire::Event& event);
  bool On(Client& client, wire::State& state);
  bool On(Client&, auto&) { return false; }

  Links links;
  std::map<Peer, Client> clients;
  std::map<RoomKey, Room> rooms;
};

}  // namespace vorn
