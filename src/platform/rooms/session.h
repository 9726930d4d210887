#pragma once

#include <future>
#include <set>

#include "platform/rooms/net_host.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/view.h"

// Inside of the room client; game code uses Rooms and RoomView.
namespace vorn {

class RoomSession : public Tracked {
 public:
  static constexpr double kStateInterval = 0.1;
  /// How long the service may leave the way in unanswered: the challenge, the welcome, and the answer to a join.
  static constexpr double kAnswerSeconds = 15;

  static RoomSession& Get();

  void Connect(Rooms::Login details);
  /// Forgets the connection and the room now; with a cause, onDisconnected follows in the next frame.
  void End(std::optional<DisconnectCause> cause);
  /// False when there is nobody to send it to, or it is too large.
  bool Send(const wire::Message& message);
  /// Acts on one packet of the service's.
  void Receive(ByteSpan packet);
  Ref<Object> SpawnOwn(const std::string& path, Vec3 position, Quat rotation);

  RoomPlayer& Self() { return actor != 0 ? players.at(actor) : outsider; }

  bool welcomed = false;
  int32_t actor = 0;
  std::string room;
  std::map<int, RoomPlayer> players;
  std::map<int32_t, Ref<RoomView>> views;
  std::set<std::string> allowedTemplates;

 private:
  RoomSession();
  void Poll();
  void Dial();
  void SendStates();
  /// Ends the connection with TimedOut unless the service says its next word in time.
  void AwaitAnswer();
  Ref<Object> Spawn(const wire::Spawn& spawn);
  void DestroyObjectsOf(int32_t owner);
  /// Null unless the message's view exists and its sender is in the room.
  RoomView* ViewOf(const auto& message);

  void On(const wire::Challenge& challenge);
  void On(const wire::Welcome& welcome);
  void On(const wire::Joined& joined);
  void On(const wire::JoinFailed& failure);
  void On(const wire::PlayerEntered& entered);
  void On(const wire::PlayerLeft& left);
  void On(const wire::Properties& properties);
  void On(const wire::Spawn& spawn);
  void On(const wire::Despawn& despawn);
  void On(const wire::Call& call);
  void On(const wire::Event& event);
  void On(const wire::State& state);
  void On(const auto&) { End(DisconnectCause::BadPacket); }

  Rooms::Login login;
  RoomPlayer outsider;
  std::future<std::optional<uint32_t>> address;
  std::optional<NetHost> host;
  bool reached = false;
  /// Goes up whenever a connection ends, so that the rest of its packets are dropped.
  int connectionNumber = 0;
  std::optional<DisconnectCause> unreported;
  int32_t lastView = 0;
  double nextStateTime = 0;
  /// By both clocks: the frame clock, so that a test can pass it, and the wall clock, so that a game that runs faster
  /// than time does not take a slow network for a silent service.
  struct Deadline {
    double frameTime;
    std::chrono::steady_clock::time_point wallTime;
  };
  std::optional<Deadline> answerDue;
};

}  // namespace vorn
