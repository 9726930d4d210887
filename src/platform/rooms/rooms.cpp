/*
 * Gives game code a static face over the one RoomSession, which holds the connection, the player
 * list and the allowed templates. Most calls simply pass through; what they lead to comes back
 * later as signals that the session raises.
 */
#include "platform/rooms/rooms.h"

#include "platform/rooms/session.h"

namespace vorn {

std::string_view NameOf(DisconnectCause cause) {
  // Indexed by the enum's value, so the names must keep the order of DisconnectCause.
  constexpr std::string_view kNames[] = {"Requested", "CannotConnect",  "NotAuthenticated",
                                         "TimedOut",  "ClosedByServer", "BadPacket"};
  return kNames[static_cast<int>(cause)];
}

void Rooms::Connect(Login login) { RoomSession::Get().Connect(std::move(login)); }

void Rooms::Disconnect() { RoomSession::Get().End(DisconnectCause::Requested); }

void Rooms::Abandon() { RoomSession::Get().End(std::nullopt); }

bool Rooms::IsConnected() { return RoomSession::Get().welcomed; }

void Rooms::JoinOrCreate(std::string room, RoomOptions options) {
  // Before the welcome, the request is dropped and no signal follows.
  if (IsConnected()) RoomSession::Get().Send(wire::Join{std::move(room), options});
}

bool Rooms::InRoom() { return RoomSession::Get().actor != 0; }

const std::string& Rooms::RoomName() { return RoomSession::Get().room; }

const std::map<int, RoomPlayer>& Rooms::Players() { return RoomSession::Get().players; }

const RoomPlayer* Rooms::FindPlayer(int actor) {
  const auto found = Players().find(actor);
  return found == Players().end() ? nullptr : &found->second;
}

const RoomPlayer& Rooms::LocalPlayer() { return RoomSession::Get().Self(); }

// The map is sorted by actor, so its first key is the lowest: among 2, 5 and 7, player 2 is
// master. InRoom must be asked first, because outside a room the map is empty.
bool Rooms::IsMaster() { return InRoom() && Players().begin()->first == LocalPlayer().actor; }

void Rooms::SetProperties(RoomProperties changes) {
  // Merged here because the session does not merge our own changes when they come back. Outside a
  // room the send does nothing, and the session sends the kept properties on joining.
  MergeProperties(RoomSession::Get().Self().properties, changes);
  RoomSession::Get().Send(wire::Properties{.changes = std::move(changes)});
}

bool Rooms::RaiseEvent(uint8_t code, RoomValues items) {
  return RoomSession::Get().Send(wire::Event{.code = code, .items = std::move(items)});
}

void Rooms::AllowTemplate(std::string path) { RoomSession::Get().allowedTemplates.insert(std::move(path)); }

Ref<Object> Rooms::Instantiate(const std::string& path, Vec3 position, Quat rotation) {
  return RoomSession::Get().SpawnOwn(path, position, rotation);
}

}  // namespace vorn
