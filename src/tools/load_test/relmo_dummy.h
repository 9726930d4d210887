#pragma once

#include <string>

#include "platform/rooms/rooms.h"
#include "platform/scene/component.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Fills numbered test rooms with extra players: one a process, since a program has one room connection.
///
///     lumbrovanter --headless --scene load-test --profile NAME
///
/// started N times with N names. It connects as "Dummy#" and a random number from 1 to 9999, claiming that as its user
/// id with no proof, so only a room service started with --open-rooms lets it in. It joins or opens "zn_WPKgTest0",
/// moves on to the next number whenever a room is full, spawns one "HumanDummy" somewhere in x 60 to 79, z 15 to 24,
/// and shows its nickname, room and player count in `Info`. It never reconnects, and leaves when destroyed.
class RelmoDummy : public Component {
 public:
  static constexpr const char* kTemplate = "HumanDummy";
  static constexpr const char* kRoomPrefix = "zn_WPKgTest";

  /// The game version sent when connecting: only players of the same one meet.
  std::string curGameState = "0.11";
  /// True from the first join on; nothing clears it.
  bool isConnecting = false;
  Ref<Label> Info;
  /// The test room to join; it only goes up.
  int RoomNum = 0;
  /// For a room that the join has to make: no player limit.
  RoomOptions defaultRoomOpt{.maxPlayers = 0};

  void Init();
  void OnLogin();
  /// This client's nickname, which is its user id too; empty before OnLogin.
  const std::string& Nickname() const { return nickname; }

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnDestroy() override { Rooms::Abandon(); }

  void OnConnectedToMaster();
  void OnJoinRoomFailed(JoinError code, const std::string& text);
  void OnJoinedRoom();
  void OnPlayerEnteredRoom(const RoomPlayer& player);
  void OnPlayerLeftRoom(const RoomPlayer& player);
  void JoinTestRoom();
  void ShowCount(std::string_view format);

  std::string nickname;
  /// The last entry or exit notice; nothing shows it.
  std::string message;
};

}  // namespace vorn
