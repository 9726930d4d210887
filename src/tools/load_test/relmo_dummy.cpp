/*
 * Brings a made-up player into a numbered test room and shows the room's head count. Init starts a
 * chain of events: OnLogin connects, the connection asks for a room, a full room leads to the next
 * number, and joining spawns and dresses an avatar. OnCreate has to connect the handlers before
 * Init is called, or the chain stops at the first event. Players who come and go afterwards only
 * refresh the texts.
 */
#include "tools/load_test/relmo_dummy.h"

#include "core/build_settings.h"
#include "platform/math/random.h"
#include "player/look/customizer.h"

namespace vorn {
namespace {

constexpr int kLowestNumber = 1, kHighestNumber = 9999;
// Avatars stand on whole numbers: 20 values of x by 10 of z make 200 spots, so two can land on the
// same one.
constexpr int kLowestX = 60, kHighestX = 79;
constexpr int kLowestZ = 15, kHighestZ = 24;
constexpr float kSpawnHeight = 2;
/// The same entry of every slot, on body set 1.
constexpr int kCostume = 1;
constexpr int kAlternative = 1;
constexpr Parts kDressingOrder[] = {Parts::eHair, Parts::eChest, Parts::eHead, Parts::ePants, Parts::eShoes};

// Filled in by ShowCount, in this order: nickname, room name, number of players.
constexpr std::string_view kJoinedStatus = "ID : {0}\nChannel : {1}\nAllPlayer : {2}";
constexpr std::string_view kChangedStatus = "ID : {0}\n Channel : {1}\n AllPlayer : {2}";

/// Both ends included.
int Between(int lowest, int highest) { return Random().Range(lowest, highest + 1); }

}  // namespace

void RelmoDummy::OnCreate() {
  Rooms::onConnected.Connect(*this, &RelmoDummy::OnConnectedToMaster);
  Rooms::onJoinFailed.Connect(*this, &RelmoDummy::OnJoinRoomFailed);
  Rooms::onJoined.Connect(*this, &RelmoDummy::OnJoinedRoom);
  Rooms::onPlayerEntered.Connect(*this, &RelmoDummy::OnPlayerEnteredRoom);
  Rooms::onPlayerLeft.Connect(*this, &RelmoDummy::OnPlayerLeftRoom);
}

void RelmoDummy::Init() { OnLogin(); }

void RelmoDummy::OnLogin() {
  // Serves as both the shown name and the user id. The number is drawn at random, so two dummies
  // can get the same one.
  nickname = fmt::format("Dummy#{}", Between(kLowestNumber, kHighestNumber));
  Rooms::Connect({.host = buildSettings.roomHost,
                  .port = buildSettings.roomPort,
                  .gameVersion = curGameState,
                  .nickname = nickname,
                  .userId = nickname});
}

void RelmoDummy::OnConnectedToMaster() {
  // Set before joining, because the options go along with the request that may create the room.
  defaultRoomOpt.publishUserIds = true;
  JoinTestRoom();
}

void RelmoDummy::JoinTestRoom() { Rooms::JoinOrCreate(fmt::format("{}{}", kRoomPrefix, RoomNum), defaultRoomOpt); }

void RelmoDummy::OnJoinRoomFailed(JoinError code, const std::string&) {
  // Only a full room is worth another number; after any other failure the dummy stays outside. If
  // number 3 is full, 4 is tried next, and so on until one has space.
  if (code != JoinError::Full) return;
  ++RoomNum;
  JoinTestRoom();
}

void RelmoDummy::OnJoinedRoom() {
  isConnecting = true;
  const int x = Between(kLowestX, kHighestX);
  const int z = Between(kLowestZ, kHighestZ);
  const Ref<Object> avatar =
      Rooms::Instantiate(kTemplate, {static_cast<float>(x), kSpawnHeight, static_cast<float>(z)});
  // Checked before the avatar is used, so that a wrong template name is reported by name.
  if (!avatar) throw std::logic_error(fmt::format("\"{}\" is not a room template", kTemplate));
  Customizer& customizer = *avatar->Get<Customizer>();
  customizer.SetMeshCostume(kCostume);
  for (const Parts slot : kDressingOrder) customizer.SetPart(slot, kAlternative);
  ShowCount(kJoinedStatus);
}

void RelmoDummy::OnPlayerEnteredRoom(const RoomPlayer& player) {
  // Korean for "NAME has entered"; it replaces the previous message.
  message = fmt::format("\n{0}님이 입장하였습니다.", player.nickname);
  ShowCount(kChangedStatus);
}

void RelmoDummy::OnPlayerLeftRoom(const RoomPlayer& player) {
  message = fmt::format("\n{0}님이 퇴장하였습니다.", player.nickname);
  ShowCount(kChangedStatus);
}

void RelmoDummy::ShowCount(std::string_view format) {
  // The layout is chosen at run time, so fmt cannot check it while compiling; a placeholder
  // without an argument would throw here.
  Info->text = fmt::format(fmt::runtime(format), nickname, Rooms::RoomName(), Rooms::Players().size());
}

}  // namespace vorn
