/*
 * Holds the personal world's HUD: its messages in English or Korean, sounds and music, photos and
 * the world's title. A photo takes two routines: OnTakeScreenShot crops the screen and keeps the
 * texture, and SaveScreenShot writes that texture as a PNG into the user's folder. A new title
 * goes from MyWorldEdit to the back end and, once accepted, through the manager's onTitleChanged
 * to MyWorldSignage, which updates both the record and the sign. The scene's managers are looked
 * up when needed, and several methods do nothing while theirs is absent.
 */
#include "personal_world/my_world_screen.h"

#include "backend/server_manager.h"
#include "core/language.h"
#include "core/message.h"
#include "core/yielder.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_rules.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text_field.h"
#include "player/avatars/vorn_player.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "ui/hud/player_portrait.h"
#include "ui/popups/fading_texts.h"

namespace vorn {
namespace {

constexpr const char* kFolderName = "Lumbrovanter";
// Screen pixels left out at the photo's left edge. Unlike the panel's width, this is not scaled
// with the screen.
constexpr int kLeftStrip = 50;
// The screen width at which one unit of the panel's width equals one pixel.
constexpr float kReferenceWidth = 1920;

// Korean is the fallback for every language other than English.
std::string Pick(const char* en, const char* ko) { return Language::IsEnglish() ? en : ko; }

}  // namespace

// The MESSAGE_ texts carry markup, a bold headline over a smaller grey line, so the label that
// shows them has to have rich text on. The rental captions are plain.
std::string MESSAGE::MESSAGE_THEME_SAME() {
  return Pick("<b>Now in effect.</b>\n<color=#707070><size=32>Please check the theme.</size></color>",
              "<b>현재 적용중인 테마입니다.</b>\n<color=#707070><size=32>테마를 확인해주세요.</size></color>");
}
std::string MESSAGE::MESSAGE_THEME_CHANGE() {
  return Pick(
      "<b>Change your theme?</b>\n<color=#707070><size=32>Do not change your voxels.</size></color>",
      "<b>테마를 변경하시겠습니까?</b>\n<color=#707070><size=32>배치된 창작물은 변경되지 않습니다.</size></color>");
}
std::string MESSAGE::MESSAGE_THEME_LOCK() {
  return Pick("<b>Now in effect.</b>\n<color=#707070><size=32>Do not change the theme.</size></color>",
              "<b>테마가 적용되어 있습니다.</b>\n<color=#707070><size=32>방문자는 변경할 수 없습니다.</size></color>");
}
std::string MESSAGE::MESSAGE_CHANGE_TITLE() {
  return Pick("<b>My world title updated</b>\n<color=#707070><size=32>Enjoy your my world!</size></color>",
              "<b>제목이 변경되었습니다.</b>\n<color=#707070><size=32>마이월드를 둘러보세요!</size></color>");
}
std::string MESSAGE::MESSAGE_HOME_SAME() {
  return Pick("<b>Now in effect.</b>\n<color=#707070><size=32>Please check your my home.</size></color>",
              "<b>현재 적용중인 마이 홈입니다.</b>\n<color=#707070><size=32>마이 홈을 확인해주세요.</size></color>");
}
std::string MESSAGE::MESSAGE_HOME_CHANGE() {
  return Pick(
      "<b>Change your my home?</b>\n<color=#707070><size=32>Do not change your voxels.</size></color>",
      "<b>마이 홈을 변경하시겠습니까?</b>\n<color=#707070><size=32>배치된 창작물은 변경되지 않습니다.</size></color>");
}
std::string MESSAGE::MESSAGE_CHANGE_TO_THEME() {
  return Pick(
      "<b>Change your place?</b>\n<color=#707070><size=32>Change your voxels.</size></color>",
      "<b>테마로 변경하시겠습니까?</b>\n<color=#707070><size=32>배치된 창작물 위치가 변경됩니다.</size></color>");
}
std::string MESSAGE::MESSAGE_CHANGE_TO_HOME() {
  return Pick(
      "<b>Change your place?</b>\n<color=#707070><size=32>Change your voxels.</size></color>",
      "<b>마이 홈으로 변경하시겠습니까?</b>\n<color=#707070><size=32>배치된 창작물 위치가 변경됩니다.</size></color>");
}
std::string MESSAGE::TEXT_RENTAL_CANCEL() { return Pick("Cancel the leasing", "토지 임대 취소하기"); }
std::string MESSAGE::TEXT_RENTAL_STOP() { return Pick("Cancel the leasing", "토지 임대 중지하기"); }

void MyWorldUIManager::OnCreate() {
  filePathList.clear();
  if (buttonCamera) {
    // The camera mode's state is read at each click, not when the handler is connected, so one
    // button serves both directions.
    buttonCamera->onClick.Connect(*this, [this] { OnShowUI(cameraMode && cameraMode->object.ActiveSelf()); });
  }
  AddCommand("Photo", [this] { Start(OnTakeScreenShot()); });
}

AudioClipPtr MyWorldUIManager::GetEffectClip(int n) const {
  // A number outside the list gives no clip, and playEffectclip then stays silent.
  if (n < 0 || n >= std::ssize(audioClips)) return nullptr;
  return Resources<const AudioClip>::Load(audioClips[n]);
}

void MyWorldUIManager::playEffectclip(int n) {
  if (!SFXSource) return;
  if (AudioClipPtr clip = GetEffectClip(n)) SFXSource->PlayOneShot(std::move(clip));
}

void MyWorldUIManager::PlayBGM() {
  // The music is entry 1 of the list, so at least two entries are needed.
  if (!BGMSource || audioClips.size() < 2) return;
  BGMSource->clip = Resources<const AudioClip>::Load(audioClips[1]);
  BGMSource->Play();
  currentBGM = 1;
}

void MyWorldUIManager::RestoreBGM() {
  // The exchange clears the flag as it tests it: a second call returns here and does not start the
  // music again.
  if (!std::exchange(isBGMPlaying, false)) return;
  if (SFXSource) SFXSource->Stop();
  if (BGMSource) BGMSource->Play();
}

void MyWorldUIManager::ShowTextAlret(const std::string& text) {
  if (PopUp) PopUp->ShowPopup(0, text, {}, false);
}

void MyWorldUIManager::ShowConfirmAlret(const std::string& text, Callback<> action) {
  // The popup manager has no question of its own; the HUD's window asks.
  UIManager::Inst()->ShowConfirmAlret(text, std::move(action));
}

void MyWorldUIManager::OffState() {
  if (currentState == FunctionalState::eAvatar || currentState == FunctionalState::eShop) {
    if (chattingpannel) chattingpannel->SetActive(true);
  }
  currentState = FunctionalState::ePlay;
}

void MyWorldUIManager::RequestStateTransition(FunctionalState state) {
  // This must come before the new state is stored, because OffState decides by the state being
  // left.
  OffState();
  if (state == FunctionalState::eRealEstate || state == FunctionalState::eAvatar) {
    if (chattingpannel) chattingpannel->SetActive(false);
  }
  currentState = state;
}

void MyWorldUIManager::OpenEmpathy() {
  const Ref players = MainPlayerLegacy::InstIfAny();
  const Ref player = players ? players->GetMainVornPlayer() : nullptr;
  if (!player) return;
  // A riding player gets the notice instead of the window.
  if (player->RideState) {
    UIManager::Inst()->ShowAlert(Message::rideNoticeMessage());
    return UIManager::Inst()->SomethingWrong();
  }
  UIManager::Inst()->OpenEmpathy();
}

void MyWorldUIManager::CloseEmpathy() { UIManager::Inst()->CloseEmpathy(); }

void MyWorldUIManager::OnPhotoViewUI(bool shown) {
  if (photoView) photoView->object.SetActive(shown);
}

Routine MyWorldUIManager::OnTakeScreenShot(Callback<> done) {
  UIManager::Inst()->playEffectclip(kCueShutter);
  // The word on the last photo, still fading, would be in this one.
  if (fadeOutText) fadeOutText->SetText({}, 0);
  // The capture has to wait until the frame is drawn; before that, the screen would lack part of
  // the picture and could still show the text cleared above.
  co_await Yielder::EndOfFrame();
  const Image screen = Graphics::CaptureScreen();
  float panel = 0;
  if (cameraMode && cameraMode->imgBackground) panel = cameraMode->imgBackground->rect.Size().x;
  // Scales the panel's width to screen pixels. On a screen 3840 wide, a panel of 300 gives 3840 /
  // 1920 * 300 = 600, which leaves a photo 3840 - 600 - 50 = 3190 wide.
  const int cut = static_cast<int>(static_cast<float>(screen.Width()) / kReferenceWidth * panel);
  // At least one column remains, even when the panel and the strip cover the whole screen, so the
  // image never gets a zero or negative width.
  const int width = std::max(screen.Width() - cut - kLeftStrip, 1);
  Image photo(width, screen.Height());
  for (int y = 0; y < screen.Height(); ++y) {
    // Column 0 of the photo is column 50 of the screen. The second bound stops the read at the
    // screen's edge when the width was raised to one on a very narrow screen.
    for (int x = 0; x < width && kLeftStrip + x < screen.Width(); ++x) photo.At(x, y) = screen.At(kLeftStrip + x, y);
  }
  // The texture stays in the member after the routine ends, since SaveScreenShot reads it from
  // there. The next photo replaces it.
  screenShot = Texture::Make(std::move(photo));
  // The caller is told once the texture exists but before the photo view opens.
  done();
  if (photoView && photoView->imgPhoto) photoView->imgPhoto->sprite = Sprite::Make(screenShot);
  OnPhotoViewUI(true);
}

Routine MyWorldUIManager::SaveScreenShot(Callback<bool> saved) {
  co_await Yielder::EndOfFrame();
  // Tested after the wait, right before use. Without a photo the caller still gets its answer, as
  // it does on each failure below.
  if (!screenShot) co_return saved(false);
  const Bytes picture = screenShot->ReadPixels().EncodePng();
  textureMode = eTextureMode::png;
  const std::string& user = ServerManager::Inst()->loginedUserInfo.username;
  // The name is made plain so that it stays a single folder: "a/b" becomes "a_b" instead of two
  // levels.
  folderPath = Device::DocumentsFolder() / kFolderName / my_world::PlainName(user);
  std::error_code failure;
  // With an error code this reports failure without throwing, and a folder that already exists
  // does not count as one.
  std::filesystem::create_directories(folderPath, failure);
  if (failure) {
    Log::Warning("The photo's folder cannot be made: {}", failure.message());
    co_return saved(false);
  }
  const Calendar::Date now = Calendar::Local();
  fileName = my_world::PhotoFileName(user, now.year, now.month, now.day, now.hour, now.minute, now.second);
  filePath = folderPath / fileName;
  Log::Info("{}", filePath.string());
  if (!WriteFile(filePath, picture)) {
    Log::Warning("The photo cannot be written");
    co_return saved(false);
  }
  // The path joins the list only after the file has been written, so a failed save leaves no
  // entry.
  filePathList.push_back(filePath);
  saved(true);
}

std::string MyWorldUIManager::GetFileSaveResultMessage() {
  return Pick("The photo has been saved to the download folder.", "다운로드 폴더에 사진이 저장되었습니다.");
}

void MyWorldUIManager::QuitApplication() {
  UIManager::Inst()->ShowConfirmAlret(Pick("Do you want to quit the game?", "게임을 종료하시겠습니까?"),
                                      {*this, [] {
                                         Log::Info("The player quits");
                                         Runtime::RequestQuit();
                                       }});
}

// Locks the player's movement while the title is being typed; OnDisable is the counterpart that
// releases it. Both look the player up anew, because there may be none.
void MyWorldEdit::OnEnable() {
  if (const Ref players = MainPlayerLegacy::InstIfAny()) {
    if (const Ref player = players->GetMainVornPlayer()) player->LockMove();
  }
  if (inputField) inputField->SetText("");
}

void MyWorldEdit::OnDisable() {
  if (const Ref players = MainPlayerLegacy::InstIfAny()) {
    if (const Ref player = players->GetMainVornPlayer()) player->UnlockMove();
  }
}

void MyWorldEdit::Submit() {
  const std::string title = inputField ? inputField->Text() : "";
  // Hiding the window runs OnDisable, so the player can move again without waiting for the back
  // end. The title was read beforehand and travels with the reply as a copy.
  object.SetActive(false);
  ServerManager::Inst()->UpdateMyWorldTitle(title, {*this, [title](bool accepted) {
                                                      const Ref controller = MyWorldController::InstIfAny();
                                                      // A refused title is not announced, so the sign and
                                                      // the record keep the old one.
                                                      if (!accepted) {
                                                        UIManager::Inst()->SomethingWrong();
                                                        if (controller)
                                                          controller->PopUpNotice(Message::errorMessage());
                                                        return;
                                                      }
                                                      if (const Ref manager = MyWorldManager::InstIfAny())
                                                        manager->onTitleChanged(title);
                                                      if (controller)
                                                        controller->PopUpNotice(MESSAGE::MESSAGE_CHANGE_TITLE());
                                                    }});
}

void MyWorldSignage::OnCreate() {
  AddCommand("Edit", &MyWorldSignage::EditWorldName);
  const Ref manager = MyWorldManager::Inst();
  if (!manager) return;
  // Shows the title at once if the record has already come; until then the sign is blank.
  SetTitle(manager->myWorldData ? manager->myWorldData->title : "");
  manager->onTitleChanged.Connect(*this, [this](const std::string& title) {
    // The record is updated along with the sign, so that later readers of myWorldData find the new
    // title. It may be absent, in which case only the sign changes.
    if (const Ref world = MyWorldManager::Inst(); world && world->myWorldData) world->myWorldData->title = title;
    SetTitle(title);
  });
}

void MyWorldSignage::SetTitle(const std::string& title) {
  if (!text) return;
  // A title is the player's own words, never markup.
  text->richText = false;
  text->text = title;
}

void MyWorldSignage::EditWorldName() {
  const Ref manager = MyWorldManager::Inst();
  // Only in the user's own world does the sign open the editor; for a visitor the call does
  // nothing.
  if (manager && manager->isMine) MyWorldController::Inst()->PopUpEdit();
}

void MyWorldPlayerPotrait::OnCreate() {
  if (const Ref manager = MyWorldManager::Inst()) {
    // The manager forwards the character change, so the portrait need not know where it comes
    // from.
    manager->OnCharacterChange.Connect(*this, &MyWorldPlayerPotrait::SetAvatarImage);
  }
}

void MyWorldPlayerPotrait::SetAvatarImage(CharacterTypes type) {
  if (portrait) portrait->SetAvatarImage(type);
}

std::string MyWorldPlayerPotrait::GetUserName() const { return portrait ? portrait->GetUserName() : ""; }

void MyWorldMiniMapCam::OnLateFrame() {
  // Follows the world camera's position at a fixed offset. The rotation is left alone, so the map
  // does not turn with the camera.
  if (worldCam) object.SetPosition(worldCam->Position() + offset);
}

void MyWorldUITrigger::OnCreate() {
  // The button is looked for on this same object; without one, the trigger has no click to answer.
  if (const Ref button = object.Get<Button>()) button->onClick.Connect(*this, [this] { OnClick(); });
}

}  // namespace vorn
