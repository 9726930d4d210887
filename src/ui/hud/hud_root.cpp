/*
 * Takes the player from the loading bar to the usable HUD as a chain of routines. The first
 * counted step starts FillBar, which on a full bar starts PartClouds; that ends by starting
 * FadeHudIn, which shows the guide. The loading pictures swap beside this chain and stop once the
 * alpha that FadeHudIn raises has reached 1.
 */
#include "ui/hud/hud_root.h"

#include "core/ext_class.h"
#include "core/yielder.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kLastGlideSeconds = 0.5f, kLastGlidePace = 3, kFullBarSeconds = 0.2f;
constexpr float kPictureSeconds = 1;
// The curtain fades by time, 2 seconds from full, but the clouds move by frame: at 60 frames a
// second, 240 units in that time.
constexpr float kCurtainFadePerSecond = 0.5f, kCloudStepPerFrame = 2;

void SetUsable(UiGroup& group, bool usable) { group.interactable = group.blocksRays = usable; }

SpritePtr AnyOf(const std::vector<SpritePtr>& sprites) {
  return sprites.empty() ? nullptr : sprites[Random().Range(0, static_cast<int>(sprites.size()))];
}

}  // namespace

void UI2DVisibilityController::OnCreate() {
  UICanvasGroup = ExtClass::GetSearchComponent<UiGroup>(object, kRootName);
  if (loadingSlider) loadingSlider->maxValue = loadingProcessMaxValue;
  AddCommand("Step", &UI2DVisibilityController::UpdateLoadingProcess);
  AddCommand("Guide", &UI2DVisibilityController::ShowGuide);
  AddCommand("ToggleAll", &UI2DVisibilityController::ToggerAllUi);
}

void UI2DVisibilityController::UpdateLoadingProcess() {
  if (!loadingSlider) return Log::Info("");
  // The count goes up inside this log call, so the call must stay. Only the first step starts the
  // routine, which reads the later ones from the count.
  Log::Info("Loading{}/{}", ++loadingProcessValue, loadingProcessMaxValue);
  if (loadingProcessValue == 1) Start(FillBar());
}

Routine UI2DVisibilityController::FillBar() {
  for (; loadingProcessValue < loadingProcessMaxValue; co_await NextFrame()) {
    // Each frame covers a part of what is left, so the bar slows near the count; the faster glide
    // and the final jump below bring it to 4.
    MoveBar(static_cast<float>(loadingProcessValue), Time::Delta());
  }
  for (float elapsed = 0; elapsed < kLastGlideSeconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    MoveBar(loadingProcessMaxValue, kLastGlidePace * Time::Delta());
  }
  MoveBar(loadingProcessMaxValue, 1);
  co_await Yielder::Get(kFullBarSeconds);
  loadingSlider->object.Parent()->SetActive(false);
  CloudSpreadOut();
  OnLoadingComplete();
}

void UI2DVisibilityController::MoveBar(float target, float share) {
  loadingSlider->SetValue(Lerp(loadingSlider->Value(), target, Clamp01(share)));
  loadingProgressText->text = fmt::format("{}%", std::lround(loadingSlider->Value() / loadingProcessMaxValue * 100));
}

void UI2DVisibilityController::StartMobileLoading() {
  loadingMobile->SetActive(true);
  Start(SwapPictures());
}

Routine UI2DVisibilityController::SwapPictures() {
  Picture& shown = *loadingImage[0];
  Picture& next = *loadingImage[1];
  shown.sprite = AnyOf(loadingSprites);
  MixPictures(0);
  while (ButtonVisibilty->alpha < 1) {
    std::vector<SpritePtr> others = loadingSprites;
    // The next picture is never the one on show; with no other left, the swapping ends.
    std::erase(others, shown.sprite);
    if (others.empty()) break;
    co_await Yielder::Get(kPictureSeconds);
    next.sprite = AnyOf(others);
    for (float time = 0; time < 1; co_await NextFrame()) {
      MixPictures(time);
      time += Time::Delta();
    }
    // Both now hold the same picture, so going back to the first at full alpha shows no jump.
    shown.sprite = next.sprite;
    MixPictures(0);
  }
}

void UI2DVisibilityController::MixPictures(float share) {
  loadingImage[0]->color = kWhite.WithAlpha(1 - share);
  loadingImage[1]->color = share > 0 ? kWhite.WithAlpha(share) : kClear;
}

Routine UI2DVisibilityController::PartClouds() {
  do {
    // With the whole HUD hidden the curtain stays, and the fade-in is not started from here.
    if (UICanvasGroup->alpha <= 0) co_return;
    LoadingView->alpha = Clamp01(LoadingView->alpha - kCurtainFadePerSecond * Time::Delta());
    CloudLeft->Move(CloudLeft->Right() * -kCloudStepPerFrame);
    CloudRight->Move(CloudRight->Right() * kCloudStepPerFrame);
    co_await Yielder::EndOfFrame();
  } while (LoadingView->alpha > 0);
  SetUsable(*LoadingView, false);
  CloudLeft->SetActive(false);
  CloudRight->SetActive(false);
  LoadingView->object.SetActive(false);
  UIView();
}

Routine UI2DVisibilityController::FadeHudIn() {
  // Keeps a call on a HUD already shown from raising the signal and the guide again.
  if (ButtonVisibilty->alpha >= 1) co_return;
  for (; ButtonVisibilty->alpha < 1; co_await NextFrame()) {
    for (UiGroup* group : {ButtonVisibilty, UIManagerGroup}) group->alpha = Clamp01(group->alpha + Time::Delta());
  }
  SetUsable(*ButtonVisibilty, true);
  SetUsable(*UIManagerGroup, true);
  onHudShown();
  ShowGuide();
}

void UI2DVisibilityController::ShowGuide() {
  mobileGuide->SetActive(true);
  for (Button* button : mobileGuide->GetAllInChildren<Button>()) {
    // The guide can be shown again by command; without this, one press would then run CloseGuide
    // twice and ask for the popup twice.
    button->onClick.Disconnect(*this);
    button->onClick.Connect(*this, &UI2DVisibilityController::CloseGuide);
  }
}

void UI2DVisibilityController::CloseGuide() {
  mobileGuide->SetActive(false);
  UIManager::POPUP()->ShowPopup(kEventPopup, std::string(), nullptr, false);
  UIManager::Inst()->onShowGestureFan(true);
}

}  // namespace vorn
