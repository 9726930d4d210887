/*
 * Takes the player from a loaded map into a room of its zone, and reports what fails on the way.
 * Init connects as the signed-in user, the connected callback joins or creates the room, and the
 * first join starts a coroutine that waits for the avatar record and has the avatar made. A full
 * room or a name already taken leads to the next room number; other join and creation failures
 * show a notice. A requested disconnection loads the title scene.
 */
#include "multiplayer/relmo_manager.h"

#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "core/setting_keys.h"
#include "map/map_loader.h"
#include "multiplayer/avatar_packet.h"
#include "platform/log/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "ui/hud/button_visibility.h"
#include "ui/hud/hud_root.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

std::string CodeDetail(JoinError code) { return fmt::format("Error code - {}", static_cast<int>(code)); }

std::string KoreanHeadCount() {
  return fmt::format("system : 현재 {}의 플레이어가 있습니다.", Rooms::Players().size());
}

VornUIPopUp& NoticeWindow() { return *UIManager::POPUP()->popUps.at(kNoticePopup); }

void AdvanceLoadingBar() { UI2DVisibilityController::Inst()->UpdateLoadingProcess(); }

}  // namespace

RelmoManager::NoticeTexts RelmoManager::ERROR_MESSAGE(Notice notice) {
  // The row is picked by the Notice's number, so the rows must keep the enum's order:
  // kDuplicateSession is 3 and takes the fourth row.
  static const std::pair<const char*, Localized> kTable[] = {
      {"ERROR!",
       {.ko = "서버에 인원이 가득 찼습니다.\n잠시후 다시 시도해주세요.",
        .en = "The server is full.\nPlease try again later."}},
      {"SERVER ERROR!", {.ko = "현재 서버가 닫혀있습니다.", .en = "The server is currently closed."}},
      {"SERVER ERROR!", {.ko = "서버를 찾을 수 없습니다.", .en = "The server cannot be found."}},
      {"DUPLICATE SESSION!",
       {.ko = "이미 로그인한 계정입니다.\n스페이스에는 계정당 한 번만 입장가능합니다.",
        .en = "This account is already logged in.\nYou can only enter the space once per account."}},
      {"CONNECTION ERROR!", {.ko = "서버 연결이 끊겼습니다.", .en = "The server connection has been lost."}},
  };
  // The third text stays empty until Show puts the detail there.
  return {kTable[notice].first, kTable[notice].second.Get()};
}

void RelmoManager::OnCreate() {
  // A second manager destroys itself before connecting to a signal. Inst still names the first
  // one, so OnDestroy does not abandon the first one's connection.
  if (Inst) return object.DestroyNow();
  Inst = this;
  ServerManager::Inst()->onDisconnectRequested.Connect(*this, Rooms::Disconnect);
  Rooms::onConnected.Connect(*this, &RelmoManager::OnConnected);
  Rooms::onJoined.Connect(*this, &RelmoManager::OnJoinedRoom);
  Rooms::onJoinFailed.Connect(*this, &RelmoManager::OnJoinRoomFailed);
  Rooms::onCreateFailed.Connect(*this, [this](JoinError code, const std::string&) { OnCreateRoomFailed(code); });
  Rooms::onDisconnected.Connect(*this, &RelmoManager::OnDisconnected);
  Rooms::onPlayerEntered.Connect(*this, &RelmoManager::OnPlayerEnteredRoom);
  Rooms::onPlayerLeft.Connect(*this, &RelmoManager::OnPlayerLeftRoom);
  AddCommand("Players", [this] { PrintPlayers(); });
}

void RelmoManager::PrintPlayers() const {
  fmt::print("{}\n", Rooms::InRoom() ? Rooms::RoomName() : "not in a room");
  for (const auto& [actor, player] : GetPlayerInRoom()) {
    // The map is sorted by actor number, so its first entry, the lowest number, is the one marked
    // as master.
    const bool isMaster = actor == GetPlayerInRoom().begin()->first;
    fmt::print("{} {}{}{}\n", actor, player.nickname, isMaster ? " master" : "",
               actor == Rooms::LocalPlayer().actor ? " me" : "");
  }
  // Output to a pipe is buffered, so a script that reads it could otherwise wait for these lines.
  std::fflush(stdout);
}

void RelmoManager::OnDestroy() {
  // Silently: the next scene's manager must not take this for its own disconnection.
  if (Inst == this) Rooms::Abandon();
}

void RelmoManager::Init() {
  onInit();
  OnLogin();
  RegisterClasses();
}

void RelmoManager::OnLogin() {
  const ServerManager& server = *ServerManager::Inst();
  // The part up to the first space is cut off below: "Bearer abc" gives "abc". Without a space,
  // find returns npos, npos + 1 wraps to 0 and the whole text is kept, so an empty token stays
  // empty.
  const std::string authorization = server.authToken.value_or("");
  Rooms::Connect({.host = buildSettings.roomHost,
                  .port = buildSettings.roomPort,
                  .gameVersion = curGameState,
                  .nickname = server.loginedUserInfo.username,
                  .userId = server.loginedUserInfo.id,
                  .accessToken = authorization.substr(authorization.find(' ') + 1)});
}

void RelmoManager::RegisterClasses() { AvatarPacketCodec::Register(); }

void RelmoManager::MakePedestrian(CharacterTypes type, Vec3 position) {
  avatarMaker->MakeNow({.charType = static_cast<int32_t>(type)}, position);
}

void RelmoManager::JoinRoomOf(const std::string& zoneId) {
  // Zone "abc" with RoomNum 2 gives "abc104-2". Players meet when both parts agree.
  Rooms::JoinOrCreate(fmt::format("{}104-{}", zoneId, RoomNum), defaultRoomOpt);
}

void RelmoManager::JoinNextRoom() {
  // Must go up before the name is built, or the same room would be tried again.
  ++RoomNum;
  JoinRoomOf(LocalSettings::GetText(setting::kCurrentZone));
}

void RelmoManager::OnConnected() {
  Log::Info("OnConnected");
  JoinRoomOf(MapLoader::Inst()->vornZone.value().data._id);
  AdvanceLoadingBar();
}

void RelmoManager::OnJoinedRoom() {
  Log::Info("OnJoinedRoom:{}", isConnecting ? "True" : "False");
  // Sets the flag and returns its old value, so a later join stops here and does not make a second
  // avatar or restart the music.
  if (std::exchange(isConnecting, true)) return;
  Start(WaitForDataAndMakePlayer());
  UIManager::Inst()->optionMenu->OnOption();
  UIManager::Inst()->PlayBGM();
  onJoined();
}

// Without an avatar maker, both the wait and the making are skipped, but the signal, the buttons
// and the loading bar still get their turn.
Routine RelmoManager::WaitForDataAndMakePlayer() {
  constexpr float kLookAgainSeconds = 0.1f;
  while (avatarMaker && !avatarMaker->IsRecordDownloaded()) co_await RealSeconds(kLookAgainSeconds);
  onBeforeSpawn();
  if (avatarMaker) co_await avatarMaker->MakeFromRecord();
  // Set after the avatar is made, so a failure before then still leads back to the title once its
  // notice is closed.
  hasAvatar = true;
  Object::FindOfType<ButtonVisibiltyController>(Hidden::Include)->OnButtonUI();
  AdvanceLoadingBar();
}

void RelmoManager::OnJoinRoomFailed(JoinError code, const std::string& message) {
  AdvanceLoadingBar();
  Log::Error("OnJoinRoomFailed:{} {}", static_cast<int>(code), message);
  switch (code) {
    // Uses Show and not GiveUp, because closing this notice must not disconnect a player who is
    // already on the way to the next room.
    case JoinError::Full: return Show(kServerFull, CodeDetail(code)), JoinNextRoom();
    case JoinError::Closed: return GiveUp(kServerClosed, CodeDetail(code));
    case JoinError::DoesNotExist: return GiveUp(kServerNotFound, CodeDetail(code));
    case JoinError::AlreadyJoined: return GiveUp(kDuplicateSession, CodeDetail(code));
    default: return GiveUp(kConnectionLost, CodeDetail(code));
  }
}

void RelmoManager::OnCreateRoomFailed(JoinError code) {
  code == JoinError::AlreadyExists ? JoinNextRoom() : GiveUp(kConnectionLost, CodeDetail(code));
}

// Just a requested disconnection goes straight to the title. After another cause, a player who has
// an avatar stays in the scene with the notice.
void RelmoManager::OnDisconnected(DisconnectCause cause) {
  Log::Error("OnDisconnected:{}", NameOf(cause));
  if (cause != DisconnectCause::Requested) return GiveUp(kConnectionLost, std::string(NameOf(cause)));
  Scenes::LoadAsync(Scenes::Names().at(kTitleSceneIndex));
}

void RelmoManager::Show(Notice notice, std::string detail) {
  NoticeTexts texts = ERROR_MESSAGE(notice);
  texts[2] = std::move(detail);
  // Removes what an earlier GiveUp connected; otherwise closing this notice could still
  // disconnect.
  NoticeWindow().onExit.Disconnect(*this);
  UIManager::POPUP()->ShowPopup(kNoticePopup, VornUIPopUp::Texts(texts.begin(), texts.end()), nullptr, false);
}

void RelmoManager::GiveUp(Notice notice, std::string detail) {
  Show(notice, std::move(detail));
  // Has to follow Show, which clears this same connection.
  if (!hasAvatar) NoticeWindow().onExit.Connect(*this, Rooms::Disconnect);
}

void RelmoManager::OnPlayerEnteredRoom(const RoomPlayer& player) {
  OnPlayerEnteredRoomAction(player);
  if (Language::IsEnglish()) {
    onChatNotice(fmt::format("system : {} has entered the room.", player.nickname));
    onChatNotice(fmt::format("system : There are currently {} players in the room.", Rooms::Players().size()));
  } else {
    onChatNotice(fmt::format("system : {}님이 입장하였습니다.", player.nickname));
    onChatNotice(KoreanHeadCount());
  }
}

void RelmoManager::OnPlayerLeftRoom(const RoomPlayer& player) {
  // The action runs on the master's side alone, so what hangs on it happens once for the room,
  // while the chat lines below appear for each remaining player.
  if (Rooms::IsMaster()) OnLeftRoomAction();
  onChatNotice(fmt::format("system : {}님이 퇴장하였습니다.", player.nickname));
  onChatNotice(KoreanHeadCount());
  onPlayerGone(player.nickname);
}

}  // namespace vorn
