#pragma once

#include <array>
#include <string>

#include "backend/records/avatar.h"
#include "platform/rooms/rooms.h"
#include "platform/scene/component.h"

namespace vorn {

/// What the connection needs of the players' code.
class LocalAvatarMaker : public Component {
 public:
  /// Whether the player's avatar record has arrived.
  virtual bool IsRecordDownloaded() const = 0;
  /// Makes the local avatar from that record at the respawn position, and publishes its look.
  virtual Routine MakeFromRecord() = 0;
  virtual void MakeNow(const UserAvatarData& look, Vec3 position) = 0;
};

/// The city's link to the room service: it joins the zone's room, has the local avatar made, and tells the player what
/// went wrong. It never reconnects. Its object is named "RelmoManager".
class RelmoManager : public Component {
 public:
  enum Notice { kServerFull, kServerClosed, kServerNotFound, kDuplicateSession, kConnectionLost };
  /// Title, message and detail.
  using NoticeTexts = std::array<std::string, 3>;
  static constexpr RoomOptions defaultRoomOpt{.maxPlayers = 20, .publishUserIds = true};

  static inline Ref<RelmoManager> Inst;

  Ref<LocalAvatarMaker> avatarMaker;
  /// The game version: only players of the same one meet.
  std::string curGameState = "0.11";
  /// True from the first successful join on.
  bool isConnecting = false;
  /// Goes up for each room that is full.
  int RoomNum = 0;

  Signal<const RoomPlayer&> OnPlayerEnteredRoomAction;
  /// On the master only.
  Signal<> OnLeftRoomAction;
  /// Inside Init, before connecting.
  Signal<> onInit;
  /// The first join, for the reward timer and the zone's characters.
  Signal<> onJoined;
  /// The avatar record is there and the avatar is about to be made: the zone's bus starts.
  Signal<> onBeforeSpawn;
  /// A system line for the chat log.
  Signal<const std::string&> onChatNotice;
  /// With the leaver's nickname, whose copy gets off the bus.
  Signal<const std::string&> onPlayerGone;

  /// Once, when the map has loaded.
  void Init();
  void OnLogin();
  void RegisterClasses();
  /// A new local avatar of that body and default parts, at once. The caller has destroyed the old one.
  void MakePedestrian(CharacterTypes type, Vec3 position);
  const std::map<int, RoomPlayer>& GetPlayerInRoom() const { return Rooms::Players(); }
  /// For scripts, as the command "Players": the room's name, then a line per player, "ACTOR NICKNAME [master] [me]".
  void PrintPlayers() const;
  /// In the player's language, without a detail.
  static NoticeTexts ERROR_MESSAGE(Notice notice);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void OnConnected();
  void OnJoinedRoom();
  void OnJoinRoomFailed(JoinError code, const std::string& message);
  void OnCreateRoomFailed(JoinError code);
  void OnDisconnected(DisconnectCause cause);
  void OnPlayerEnteredRoom(const RoomPlayer& player);
  void OnPlayerLeftRoom(const RoomPlayer& player);
  Routine WaitForDataAndMakePlayer();

  void JoinRoomOf(const std::string& zoneId);
  void JoinNextRoom();
  /// Closing it while the player has no avatar, and so nothing to do here, leads back to the title.
  void GiveUp(Notice notice, std::string detail);
  void Show(Notice notice, std::string detail);

  bool hasAvatar = false;
};

}  // namespace vorn
