#pragma once

#include <optional>
#include <variant>

#include "platform/crypto/crypto.h"
#include "platform/rooms/player.h"

// What the room client and the room service say to each other. A packet is its message's place in `Message` as one
// byte, and then the fields in order: little-endian numbers, and lists and texts after a 32-bit count.
namespace vorn::wire {

inline constexpr int32_t kVersion = 1;
/// Events may be this large; every other message of a client's is small.
inline constexpr size_t kMaxPacket = 16 << 20;
inline constexpr size_t kMaxSmallPacket = 16 << 10;
/// A made object's view id is its owner's actor number times this, plus a count. Views of a scene have negative ids.
inline constexpr int32_t kViewsPerActor = 1000;
inline constexpr int32_t kMaxActors = INT32_MAX / kViewsPerActor;
inline constexpr size_t kMaxObjectsPerPlayer = 32;

// Getting in: Challenge, Hello, Welcome; Join, and then Joined or JoinFailed.
struct Challenge {
  Bytes nonce;
};
struct Hello {
  int32_t version = kVersion;
  std::string gameVersion, nickname, userId;
  Bytes proof;
};
struct Welcome {
  bool accepted = false;
};
struct Join {
  std::string room;
  RoomOptions options;
};
struct Joined {
  std::string room;
  int32_t actor = 0;
  std::vector<RoomPlayer> players;
};
struct JoinFailed {
  int32_t code = 0;
  bool whileCreating = false;
  std::string message;
};
struct PlayerEntered {
  RoomPlayer player;
};
struct PlayerLeft {
  int32_t actor = 0;
};

// These are passed on to other players. The service writes `sender`, whatever the client put there.
struct Properties {
  int32_t sender = 0;
  RoomProperties changes;
};
struct Spawn {
  int32_t sender = 0, view = 0;
  std::string path;
  Vec3 position;
  Quat rotation;
};
struct Despawn {
  int32_t sender = 0, view = 0;
};
struct Call {
  int32_t sender = 0, view = 0;
  int32_t receiver = 0;  ///< 0 is all the others.
  std::string name;
  RoomValues arguments;
};
struct Event {
  int32_t sender = 0;
  uint8_t code = 0;
  RoomValues items;
};
/// Sent reliably only when it has triggers.
struct State {
  int32_t sender = 0, view = 0;
  double time = 0;  ///< On the sender's clock.
  Vec3 position;
  Quat rotation;
  std::vector<float> parameters;
  std::vector<int32_t> triggers;
};

using Message = std::variant<Challenge, Hello, Welcome, Join, Joined, JoinFailed, PlayerEntered, PlayerLeft, Properties,
                             Spawn, Despawn, Call, Event, State>;

Bytes Encode(const Message& message);
/// Nothing for a malformed packet, or one whose pose or time is out of all reason.
std::optional<Message> Decode(ByteSpan packet);
bool IsReliable(const Message& message);
/// Whether a pose may travel.
bool IsSound(Vec3 position, Quat rotation);

/// Shows that the joiner holds an access token, to a service that knows the token's SHA-256. It is good for one
/// connection, and tells a listener nothing about the token.
Bytes Proof(ByteSpan tokenHash, ByteSpan nonce, std::string_view userId);

}  // namespace vorn::wire
