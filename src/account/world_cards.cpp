#include "account/world_cards.h"

#include "account/deep_link_manager.h"
#include "account/world_paging.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "core/grouped_number.h"
#include "core/scene_names.h"
#include "core/setting_keys.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

constexpr float kToastSeconds = 2;
constexpr Vec2 kKnobOn{38, 0}, kKnobOff{-38, 0};
constexpr Color kTrackOn = Color::Hex(0xFDA58F), kTrackOff = Color::Hex(0xF5F5F5);
constexpr int kEnglish = 10;

}  // namespace

std::string WorldShareUrl(const std::string& worldId) {
  const std::string& base = buildSettings.shareUrl.empty() ? buildSettings.siteUrl + "/share/" : buildSettings.shareUrl;
  return base + worldId;
}

void MyWorldWindow::SetData(const MyWorldData& record) {
  worldID = record._id;
  ServerManager& server = *ServerManager::Inst();
  if (!record.thumbnail.empty()) {
    server.DownloadVoxelObjectThumbnail(record.thumbnail, {*this, [this](const std::optional<Bytes>& bytes) {
                                                             if (bytes) return void(pendingThumbnail = *bytes);
                                                             ShowThumbnail(nullptr);
                                                           }});
  }
  if (record.user && record.user->UserProfilePic) {
    server.DownloadSpriteFromUrl(record.user->UserProfilePic->url(), {*this, [this](SpritePtr sprite) {
                                                                        if (sprite) profile->sprite = std::move(sprite);
                                                                      }});
  }
  likeCountValue = record.likeCount;
  for (Label* label : {userName.Get(), title.Get(), likeCount.Get(), visitCount.Get()}) label->richText = false;
  userName->text = record.user ? record.user->username : "";
  title->text = record.title;
  likeCount->text = GroupedNumber(likeCountValue);
  visitCount->text = GroupedNumber(record.visits);
  ClampText(*userName);
  ClampText(*title);
  isLiked = record.userLiked;
  ShowLike();
}

void MyWorldWindow::OnFrame() {
  if (!pendingThumbnail || lastDecodedFrame == Time::FrameCount()) return;
  lastDecodedFrame = Time::FrameCount();
  std::optional<Image> picture = Image::Decode(*std::exchange(pendingThumbnail, std::nullopt));
  ShowThumbnail(picture ? Sprite::Make(std::move(*picture)) : nullptr);
}

void MyWorldWindow::ShowThumbnail(SpritePtr sprite) {
  // What the template shows in the picture's place stays only while there is none.
  for (Object* placeholder : thumbnail->object.Children()) placeholder->SetActive(sprite == nullptr);
  thumbnail->sprite = std::move(sprite);
  thumbnail->color = kWhite;
}

void MyWorldWindow::ShowLike() { likeButton->sprite = isLiked ? like : unlike; }

void MyWorldWindow::Enter() {
  if (DeepLinkManager::Inst && DeepLinkManager::Inst->container) DeepLinkManager::Inst->container->SetActive(false);
  LocalSettings::SetText(setting::kMyWorldId, worldID);
  Scenes::Load(kMyWorldScene);
}

void MyWorldWindow::Share() {
  Device::ShareText(WorldShareUrl(worldID), "", "Share via");
  if (!copiedToast) return;
  copiedToast->SetActive(true);
  toastHiding = Restart(toastHiding, HideToast());
}

Routine MyWorldWindow::HideToast() {
  co_await Seconds(kToastSeconds);
  copiedToast->SetActive(false);
}

void MyWorldWindow::Like() {
  if (isDownloading) return;
  isDownloading = true;
  const bool wasLiked = isLiked;
  isLiked = !isLiked;
  likeCountValue += isLiked ? 1 : -1;
  ShowLike();
  likeCount->text = GroupedNumber(likeCountValue);
  ServerManager::Inst()->LikeMyWorld(worldID, {*this, [this, wasLiked](bool success) {
                                                 isDownloading = false;
                                                 if (success) return;
                                                 // The back end did not toggle: show what it still holds.
                                                 isLiked = wasLiked;
                                                 likeCountValue += isLiked ? 1 : -1;
                                                 ShowLike();
                                                 likeCount->text = GroupedNumber(likeCountValue);
                                               }});
}

void MyWorldMyWindow::OnCreate() { ServerManager::OnLanguageChanged.Connect(*this, &MyWorldMyWindow::UpdateLaugnage); }

void MyWorldMyWindow::SetData(const MyWorldData& record) {
  MyWorldWindow::SetData(record);
  data = record;
  likeButton->sprite = like;
  UpdateStatus(record.status);
}

void MyWorldMyWindow::UpdateStatus(const std::string& status) {
  const bool isPublic = status == "public";
  circle->rect.SetAnchoredPosition(isPublic ? kKnobOn : kKnobOff);
  circleBackground->color = isPublic ? kTrackOn : kTrackOff;
  const bool english = ServerManager::LANGUAGE == kEnglish;
  publicText->text = isPublic ? (english ? "Pub" : "공개") : (english ? "None" : "비공개");
}

void MyWorldMyWindow::UpdateLaugnage(int) {
  if (data) UpdateStatus(data->status);
}

void MyWorldMyWindow::ChangeStatus() {
  if (!data) return;
  const std::string before = data->status;
  data->status = before == "public" ? "private" : "public";
  UpdateStatus(data->status);
  ServerManager::Inst()->UpdateMyWorldState(data->status, {*this, [this, before](bool success) {
                                                             if (success || !data) return;
                                                             Log::Info("The world stays {}", before);
                                                             data->status = before;
                                                             UpdateStatus(before);
                                                           }});
}

}  // namespace vorn
