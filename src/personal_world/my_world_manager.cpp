/*
 * Brings a personal world up behind a loading screen. OnStart counts a first loading step, which
 * starts the bar and the changing pictures, and asks for the world's record; steps reported
 * through UpdateLoadingProcess raise loadingProcessValue towards loadingProcessMaxValue. Once that
 * is reached, the bar fills, the screen hides and onGameLoaded fires, which opens the guide and
 * parts the clouds of MyWorldLoadingUI. When the clouds are through, onLoadingComplete fires. A
 * record that cannot be had fires onLoadFailed and adds no step.
 */
#include "personal_world/my_world_manager.h"

#include "personal_world/my_world_theme.h"

#include "backend/server_manager.h"
#include "core/grouped_number.h"
#include "core/setting_keys.h"
#include "core/yielder.h"
#include "platform/device/screen.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/storage/local_settings.h"
#include "platform/widgets/button.h"
#include "player/gestures/gesture_button.h"
#include "player/main_player_legacy.h"

namespace vorn {
namespace {

constexpr float kBarPace = 3, kLastPhaseSeconds = 0.5f, kLastPhasePace = 5, kFullBarSeconds = 0.2f;
constexpr float kPictureSeconds = 1, kCrossFadeSeconds = 1;
// At 0.5 a second the curtain is gone in about 2 seconds; at 60 frames a second that is 120 frames
// and 1200 units of cloud travel.
constexpr float kCurtainFadePerSecond = 0.5f, kCloudStepPerFrame = 10;

SpritePtr AnyOf(const std::vector<SpritePtr>& sprites) {
  return sprites.empty() ? nullptr : sprites[Random().Range(0, static_cast<int>(sprites.size()))];
}

}  // namespace

void MyWorldManager::OnCreate() {
  Screen::SetOrientation(Orientation::Landscape);
  onGameLoaded.Connect(*this, &MyWorldManager::ShowGuide);
  // Read before it is overwritten, so the stored id serves this visit alone.
  worldID = LocalSettings::GetText(setting::kMyWorldId);
  LocalSettings::SetText(setting::kMyWorldId, "");
  if (loadingSlider) loadingSlider->maxValue = loadingProcessMaxValue;
  AddCommand("Step", [this] { UpdateLoadingProcess("Command"); });
  // The world on show: its id, whether it is the player's, its title.
  AddCommand("Id", [this] {
    fmt::print("{}|{}|{}\n", myWorldData ? myWorldData->_id : "", isMine, myWorldData ? myWorldData->title : "");
  });
}

void MyWorldManager::OnStart() {
  UpdateLoadingProcess(object.name);
  // Connected before the download is asked for, so the reply cannot come ahead of it.
  OnDataLoaded.Connect(*this, [this] {
    if (!MainPlayerLegacy::InstIfAny()) return;
    // A record of the older numbering has its theme only after three replies, and the avatar needs its spawn point.
    if (myWorldThemeController && !myWorldThemeController->GetTheme()) {
      return myWorldThemeController->onThemeMade.Connect(*this, [this](MyWorldTheme&) {
        // However often onThemeMade fires, avatarAsked lets only the first one make an avatar.
        if (!std::exchange(avatarAsked, true)) MainPlayerLegacy::Inst()->MakeMyworldAvatar();
      });
    }
    avatarAsked = true;
    MainPlayerLegacy::Inst()->MakeMyworldAvatar();
  });
  DownloadMyworldData(worldID);
}

void MyWorldManager::UpdateLoadingProcess(const std::string& from) {
  ++loadingProcessValue;
  Log::Info("Loading{}/{} from {}", loadingProcessValue, loadingProcessMaxValue, from);
  // Only the step that brings the count to 1 starts the screen; later ones merely move the target
  // that the bar follows.
  if (slider.Running() || loadingProcessValue != 1) return;
  if (loadingUI) loadingUI->SetActive(true);
  Start(LoadingImageSwap());
  slider = Start(PlayLoadingSlider());
}

void MyWorldManager::DownloadMyworldData(const std::string& worldId) {
  // Ownership of the own world is known before it answers.
  if (worldId.empty()) isMine = true;
  ServerManager::Inst()->FetchMyWorldData(worldId, {*this, [this](const std::optional<MyWorldDataResponse>& reply) {
                                                      OnDataArrived(reply ? reply->result : std::nullopt);
                                                    }});
}

void MyWorldManager::OnDataArrived(const std::optional<vorn::MyWorldData>& record) {
  if (!record) {
    Log::Warning("The personal world's record could not be had");
    return onLoadFailed();
  }
  myWorldData = record;
  // Without an id, isMine is set already. With one, the owner decides, so a player who reaches
  // their own world by its id adds no visit.
  if (!worldID.empty()) {
    if (ServerManager::Inst()->loginedUserInfo.id == record->userId) {
      isMine = true;
    } else {
      VisitOtherWorld(record->_id);
    }
  }
  UpdateLoadingProcess(object.name);
  OnDataLoaded();
}

// Replaces the record only: no loading step is counted and OnDataLoaded does not fire. On failure
// the earlier record stays.
void MyWorldManager::RefreshMyWorldData(Callback<> callback) {
  ServerManager::Inst()->FetchMyWorldData({},
                                          {*this, [this, callback](const std::optional<MyWorldDataResponse>& reply) {
                                             if (!reply || !reply->result) {
                                               Log::Warning("The personal world's record could not be had again");
                                               return onLoadFailed();
                                             }
                                             myWorldData = reply->result;
                                             callback();
                                           }});
}

void MyWorldManager::VisitOtherWorld(const std::string& worldId) {
  if (std::exchange(isVisited, true)) return;
  ServerManager::Inst()->IncreaseVisitCount(worldId, {*this, [](bool) {}});
}

void MyWorldManager::ShowGuide() {
  if (!worldGuide) return;
  worldGuide->SetActive(true);
  for (Button* button : worldGuide->GetAllInChildren<Button>()) {
    // Without this, each further ShowGuide would add another CloseGuide to the button.
    button->onClick.Disconnect(*this);
    button->onClick.Connect(*this, &MyWorldManager::CloseGuide);
  }
}

void MyWorldManager::CloseGuide() {
  worldGuide->SetActive(false);
  if (gestureMenu) gestureMenu->SetActive(true);
}

void MyWorldManager::ShowProgress() {
  if (loadingSlider) loadingSlider->SetValue(loadingProgressValue);
  if (loadingText) {
    // With 2.5 steps shown out of 4, 62.5 rounds to 63%.
    loadingText->text = GroupedNumber(std::lround(loadingProgressValue / loadingProcessMaxValue * 100)) + "%";
  }
}

Routine MyWorldManager::PlayLoadingSlider() {
  if (loadingSlider) loadingSlider->maxValue = loadingProcessMaxValue;
  for (; loadingProcessValue < loadingProcessMaxValue; co_await NextFrame()) {
    // Each frame closes a share of the gap: with 3 steps done, 1 shown and a frame of 0.02
    // seconds, 2 * 0.06 adds 0.12. Clamp01 keeps a long frame from overshooting.
    loadingProgressValue += (loadingProcessValue - loadingProgressValue) * Clamp01(kBarPace * Time::Delta());
    ShowProgress();
  }
  float timer = 0;
  do {
    timer += Time::Delta();
    loadingProgressValue += (loadingProcessMaxValue - loadingProgressValue) * Clamp01(kLastPhasePace * Time::Delta());
    ShowProgress();
    co_await NextFrame();
  } while (timer < kLastPhaseSeconds);
  // The easing need not arrive at the full value, so it is set outright.
  loadingProgressValue = loadingProcessMaxValue;
  ShowProgress();
  co_await Yielder::Get(kFullBarSeconds);
  if (loadingUI) loadingUI->SetActive(false);
  onGameLoaded();
}

Routine MyWorldManager::LoadingImageSwap() {
  if (!loadingImage[0] || !loadingImage[1]) co_return;
  Picture& front = *loadingImage[0];
  Picture& back = *loadingImage[1];
  front.sprite = AnyOf(loadingSprite);
  while (true) {
    front.color = kWhite;
    back.color = kClear;
    // Tested while one picture is fully shown, so the loop does not end in mid-fade.
    if (loadingProcessValue >= loadingProcessMaxValue) co_return;
    co_await Yielder::Get(kPictureSeconds);
    // With fewer than two different pictures there is nothing to fade to.
    std::vector<SpritePtr> others = loadingSprite;
    // Takes out every copy of the picture on show, so the next one differs from it.
    std::erase(others, front.sprite);
    if (others.empty()) co_return;
    back.sprite = AnyOf(others);
    for (float timer = 0; timer < kCrossFadeSeconds; co_await NextFrame()) {
      // The timer itself serves as the alpha, which fits because the fade lasts exactly 1 second.
      front.color = kWhite.WithAlpha(1 - timer);
      back.color = kWhite.WithAlpha(timer);
      timer += Time::Delta();
    }
    // The front takes over the back's picture, so resetting the colours at the top of the loop
    // does not change what is seen.
    front.sprite = back.sprite;
  }
}

void MyWorldLoadingUI::OnStart() {
  if (const Ref manager = MyWorldManager::Inst())
    manager->onGameLoaded.Connect(*this, &MyWorldLoadingUI::CloudSpreadOut);
}

void MyWorldLoadingUI::CloudSpreadOut() {
  if (transition.Running() || !UICanvasGroup) return;
  UICanvasGroup->alpha = 1;
  UICanvasGroup->object.SetActive(true);
  transition = Start(CloudSpreadOutCouroutine());
}

Routine MyWorldLoadingUI::CloudSpreadOutCouroutine() {
  int frames = 0;
  while (UICanvasGroup->alpha > 0) {
    UICanvasGroup->alpha = Clamp01(UICanvasGroup->alpha - kCurtainFadePerSecond * Time::Delta());
    CloudLeft->Move(CloudLeft->Right() * -kCloudStepPerFrame);
    CloudRight->Move(CloudRight->Right() * kCloudStepPerFrame);
    // The cloud steps do not depend on the frame time, so the frame count is what lets them be
    // undone: after 120 frames each cloud is 1200 out and goes 1200 back.
    ++frames;
    co_await NextFrame();
  }
  co_await NextFrame();
  CloudLeft->Move(CloudLeft->Right() * (kCloudStepPerFrame * frames));
  CloudRight->Move(CloudRight->Right() * (-kCloudStepPerFrame * frames));
  transition = {};
  if (const Ref manager = MyWorldManager::Inst()) manager->onLoadingComplete();
  UICanvasGroup->object.SetActive(false);
}

}  // namespace vorn
