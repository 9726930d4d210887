#pragma once

#include <map>

#include "platform/rooms/player.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace vorn {

enum class DisconnectCause { Requested, CannotConnect, NotAuthenticated, TimedOut, ClosedByServer, BadPacket };
std::string_view NameOf(DisconnectCause cause);

/// The game's one connection to the room service. Signals are raised between frames at any time scale, and never inside
/// the call that led to them. What is sent outside a room goes nowhere. For calls and moving objects, see RoomView.
struct Rooms {
  struct Login {
    std::string host;
    int port = 0;
    /// Only players of the same version meet.
    std::string gameVersion;
    std::string nickname;
    std::string userId;
    /// Proves the user id; the token itself is not sent.
    std::string accessToken;
  };

  /// Ends in onConnected or onDisconnected. An earlier connection ends silently.
  static void Connect(Login login);
  /// Raises onDisconnected with `Requested`, even when there was no connection.
  static void Disconnect();
  /// Disconnect with no signal, for an owner that is going away.
  static void Abandon();
  static bool IsConnected();
  /// Ends in onJoined, onJoinFailed or onCreateFailed. The options count only when the room is new.
  static void JoinOrCreate(std::string room, RoomOptions options);

  static bool InRoom();
  static const std::string& RoomName();
  /// By actor number, the local player included.
  static const std::map<int, RoomPlayer>& Players();
  /// Null for one who is not in the room.
  static const RoomPlayer* FindPlayer(int actor);
  static const RoomPlayer& LocalPlayer();
  /// The master is the lowest actor number.
  static bool IsMaster();

  /// The local player has them at once; onPropertiesChanged follows everywhere, here too.
  static void SetProperties(RoomProperties changes);
  /// Reliably, to the others who are in the room now. False outside a room, or if it is too large.
  static bool RaiseEvent(uint8_t code, RoomValues items);

  /// Lets players make copies of this template for everyone. Its root has a RoomView.
  static void AllowTemplate(std::string path);
  /// The copy exists here at once, and is ours. It vanishes everywhere when we destroy it or leave.
  /// Gives nothing for a template that is not allowed.
  static Ref<Object> Instantiate(const std::string& path, Vec3 position, Quat rotation = {});

  static inline Signal<> onConnected;
  /// The others' objects are gone by then.
  static inline Signal<DisconnectCause> onDisconnected;
  /// The players and their properties are known; their objects come next.
  static inline Signal<> onJoined;
  static inline Signal<JoinError, const std::string&> onJoinFailed, onCreateFailed;
  static inline Signal<const RoomPlayer&> onPlayerEntered;
  /// The player's objects are gone, and the master has changed if it had to.
  static inline Signal<const RoomPlayer&> onPlayerLeft;
  static inline Signal<const RoomPlayer&, const RoomProperties&> onPropertiesChanged;
  /// The items are whatever the sender chose: take them with Unpack.
  static inline Signal<uint8_t, const RoomValues&, const RoomPlayer&> onEvent;
};

}  // namespace vorn
