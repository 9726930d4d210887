#include "server/rooms/room_service.h"

#include "platform/storage/utf8.h"

namespace vorn {
namespace {

constexpr size_t kNonceSize = 32;
constexpr size_t kLongestName = 128;

bool IsName(std::string_view text) { return !text.empty() && text.size() <= kLongestName && Utf8::IsValid(text); }

wire::JoinFailed Failure(JoinError error, std::string message) {
  return {static_cast<int32_t>(error), error == JoinError::BadName, std::move(message)};
}

}  // namespace

void RoomService::OnConnect(Peer peer) {
  OnDisconnect(peer);
  const Client& client = clients[peer] = {.peer = peer, .nonce = SecureRandomBytes(kNonceSize)};
  Send(client, wire::Challenge{client.nonce});
}

void RoomService::OnPacket(Peer peer, ByteSpan packet) {
  const auto found = clients.find(peer);
  if (found == clients.end()) return;
  Client& client = found->second;
  auto message = wire::Decode(packet);
  const auto take = [&]<class Kind>(Kind& held) {
    if (packet.size() > (std::is_same_v<Kind, wire::Event> ? wire::kMaxPacket : wire::kMaxSmallPacket)) return false;
    if constexpr (requires { held.sender; }) {
      if (!client.room) return false;
      held.sender = client.player.actor;
    }
    return On(client, held);
  };
  if (message && std::visit(take, *message)) return;
  links.drop(peer);
  OnDisconnect(peer);
}

void RoomService::OnDisconnect(Peer peer) {
  const auto found = clients.find(peer);
  if (found == clients.end()) return;
  if (const Client& client = found->second; client.room) {
    Relay(client, wire::PlayerLeft{client.player.actor});
    auto& members = rooms.at(*client.room).members;
    members.erase(client.player.actor);
    if (members.empty()) rooms.erase(*client.room);
  }
  clients.erase(found);
}

void RoomService::Send(const Client& to, const wire::Message& message) {
  links.send(std::array{to.peer}, wire::Encode(message), true);
}

void RoomService::Relay(const Client& from, const wire::Message& message, int32_t receiver) {
  std::vector<Peer> peers;
  for (const auto& [actor, member] : rooms.at(*from.room).members) {
    if (member != &from && (receiver == 0 || receiver == actor)) peers.push_back(member->peer);
  }
  links.send(peers, wire::Encode(message), wire::IsReliable(message));
}

RoomPlayer RoomService::AsOthersSee(const Client& client, const Room& room) {
  RoomPlayer player = client.player;
  if (!room.options.publishUserIds) player.userId.clear();
  return player;
}

bool RoomService::On(Client& client, wire::Hello& hello) {
  if (client.gameVersion) return false;
  const bool wellFormed = hello.version == wire::kVersion && IsName(hello.gameVersion) && IsName(hello.userId);
  const auto nickname = wellFormed ? links.admit(hello, client.nonce) : std::nullopt;
  const bool accepted = nickname && IsName(*nickname);
  Send(client, wire::Welcome{accepted});
  if (!accepted) return false;
  client.gameVersion = hello.gameVersion;
  client.player = {.nickname = *nickname, .userId = hello.userId};
  return true;
}

std::optional<wire::JoinFailed> RoomService::Refusal(const Client& client, const Room& room) {
  for (const auto& [actor, member] : room.members) {
    if (member->player.userId == client.player.userId)
      return Failure(JoinError::AlreadyJoined, "The user is in the room");
  }
  if (room.options.maxPlayers > 0 && std::ssize(room.members) >= room.options.maxPlayers) {
    return Failure(JoinError::Full, "The room is full");
  }
  if (room.lastActor + 1 >= wire::kMaxActors) return Failure(JoinError::Closed, "The room is closed");
  return std::nullopt;
}

bool RoomService::On(Client& client, wire::Join& join) {
  if (!client.gameVersion || client.room) return false;
  if (!IsName(join.room)) return Send(client, Failure(JoinError::BadName, "That is no name for a room")), true;
  const RoomKey key{*client.gameVersion, join.room};
  Room& room = rooms.try_emplace(key, join.options).first->second;
  if (const auto refusal = Refusal(client, room)) return Send(client, *refusal), true;

  client.room = key;
  client.player.actor = ++room.lastActor;
  room.members[client.player.actor] = &client;
  wire::Joined joined{join.room, client.player.actor};
  for (const auto& [actor, member] : room.members) joined.players.push_back(AsOthersSee(*member, room));
  Send(client, joined);
  for (const auto& [actor, member] : room.members) {
    for (const auto& [view, spawn] : member->objects) Send(client, spawn);
  }
  Relay(client, wire::PlayerEntered{AsOthersSee(client, room)});
  return true;
}

bool RoomService::On(Client& client, wire::Properties& properties) {
  MergeProperties(client.player.properties, properties.changes);
  if (wire::Encode(wire::Properties{.changes = client.player.properties}).size() > wire::kMaxSmallPacket) return false;
  Relay(client, properties);
  Send(client, properties);
  return true;
}

bool RoomService::On(Client& client, wire::Spawn& spawn) {
  if (spawn.view / wire::kViewsPerActor != spawn.sender || !IsName(spawn.path)) return false;
  if (client.objects.size() >= wire::kMaxObjectsPerPlayer || !client.objects.emplace(spawn.view, spawn).second)
    return false;
  Relay(client, spawn);
  return true;
}

bool RoomService::On(Client& client, wire::Despawn& despawn) {
  if (client.objects.erase(despawn.view) > 0) Relay(client, despawn);
  return true;
}

bool RoomService::On(Client& client, wire::Call& call) {
  Relay(client, call, call.receiver);
  return true;
}

bool RoomService::On(Client& client, wire::Event& event) {
  Relay(client, event);
  return true;
}

// An honest state can overtake its object's birth or trail its end, so one for another's view is only ignored.
bool RoomService::On(Client& client, wire::State& state) {
  const auto own = client.objects.find(state.view);
  if (own != client.objects.end()) {
    own->second.position = state.position;
    own->second.rotation = state.rotation;
  }
  const bool isMaster = rooms.at(*client.room).members.begin()->second == &client;
  if (own != client.objects.end() || (state.view < 0 && isMaster)) Relay(client, state);
  return true;
}

}  // namespace vorn
