/*
 * Switches between HUD and view finder, and takes, saves and deletes photos. A photo is captured
 * at the end of a frame, cut at both sides and kept in `screenShot`. A later save encodes that
 * texture for the gallery, and reports false if there is none.
 */
#include "core/game_events.h"
#include "core/yielder.h"
#include "platform/device/gallery.h"
#include "platform/log/log.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr const char* kAlbum = "Lumbrovanter";
constexpr const char* kPhotoMission = "C";
/// Pixels.
constexpr int kLeftStrip = 50;

Image WithoutSides(const Image& screen, int left, int right) {
  Image photo(std::max(screen.Width() - left - right, 1), screen.Height());
  // A screen 1000 wide with 50 and 200 cut keeps columns 50 to 799. At width 40 one column is
  // left, and `left` drops to 39 to stay on the screen.
  left = std::min(left, screen.Width() - photo.Width());
  for (int y = 0; y < photo.Height(); ++y) {
    for (int x = 0; x < photo.Width(); ++x) photo.At(x, y) = screen.At(left + x, y);
  }
  return photo;
}

std::string PhotoName(std::string user) {
  // Unsigned, since UTF-8 bytes of Korean letters would be negative as signed chars and count as
  // below a space.
  std::ranges::replace_if(
      user, [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; }, '_');
  const Calendar::Date now = Calendar::Local();
  return fmt::format("{}_{}_{:04}{:02}{:02}_{:02}{:02}{:02}.png", kAlbum, user, now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

}  // namespace

void UIManager::OnShowUI(bool state) {
  Log::Info("OnShowUI:{}", state ? "True" : "False");
  Show(cameraMode, !state);
  Show(chattingpannel, state);
  Show(buttonCamera, state);
  Show(electronicDisplayer, state && signboardWanted);
  Show(mainMenu, state);
  ShowPlayWidgets(state);
}

Routine UIManager::OnTakeScreenShot(Callback<> callback) {
  GameEvents::OnQuestUpdate(kPhotoMission, 0, "");
  playEffectclip(kCueShutter);
  // The word on the last photo would be in this one.
  fadeOutText->SetText({}, 0);
  co_await Yielder::EndOfFrame();

  const Image screen = Graphics::CaptureScreen();
  // Captured pixels per canvas unit: 1600 pixels over a reference of 800 make a bar of 100 cover
  // 200.
  const float scale = static_cast<float>(screen.Width()) / Canvas::Of(object)->referenceSize.x;
  const auto panelWidth = static_cast<int>(scale * cameraMode->imgBackground->rect.Size().x);
  screenShot = Texture::Make(WithoutSides(screen, kLeftStrip, panelWidth));
  callback();
  photoView->imgPhoto->sprite = Sprite::Make(screenShot);
  OnPhotoViewUI(true);
}

Routine UIManager::SaveScreenShot(Callback<bool> saved) {
  co_await Yielder::EndOfFrame();
  saved(screenShot && Gallery::Save(kAlbum, PhotoName(portrait->GetUserName()), screenShot->ReadPixels().EncodePng()));
}

void UIManager::AllDeleteImage() {
  std::error_code alreadyGone;
  // The list is emptied before the loop, and the error code keeps a failed removal from throwing,
  // so the rest are still tried.
  for (const Path& file : std::exchange(filePathList, {})) std::filesystem::remove(file, alreadyGone);
}

}  // namespace vorn
