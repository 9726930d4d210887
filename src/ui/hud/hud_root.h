#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/slider.h"
#include "ui/hud/player_portrait.h"

namespace vorn {

/// The root of the HUD. It leads into the city: the loading bar, the cloud curtain, the HUD's fade-in, the guide.
class UI2DVisibilityController : public Manager<UI2DVisibilityController> {
 public:
  /// Its own object's name, or that of the one below it whose group is the whole HUD's.
  static constexpr const char* kRootName = "2DUI(Singleton)";
  /// Zone, map, connection and avatar; a failed join counts too.
  static constexpr int loadingProcessMaxValue = 4;

  Ref<PlayerPortrait> portrait;
  /// These two start clear and fade in together.
  Ref<UiGroup> ButtonVisibilty, UIManagerGroup;
  Ref<UiGroup> LoadingView;
  Ref<Object> CloudLeft, CloudRight;
  /// Its parent is hidden when it is full. Without it no step is counted.
  Ref<Slider> loadingSlider;
  Ref<Label> loadingProgressText;
  /// The picture on show, and the one that fades in.
  std::array<Ref<Picture>, 2> loadingImage;
  std::vector<SpritePtr> loadingSprites;
  Ref<Object> loadingMobile;
  /// Any button on or below it closes it.
  Ref<Object> mobileGuide;

  /// Once, when the bar is full and the clouds begin to part.
  Signal<> OnLoadingComplete;
  /// When the HUD has faded in, before the guide shows.
  Signal<> onHudShown;

  void StartMobileLoading();
  /// Counts one step.
  void UpdateLoadingProcess();
  void CloudSpreadOut() { Start(PartClouds()); }
  void UIView() { Start(FadeHudIn()); }
  /// Closing it brings up the event popup and the gesture fan.
  void ShowGuide();
  void ToggerAllUi() { object.SetActive(!object.ActiveSelf()); }

  /// Fetches the balances and shows them: call it after anything that changes them.
  void SetPlayerCoin() { portrait->SetPlayerCoin(); }
  void SetPlayerName(const std::string& playerName) { portrait->SetPlayerName(playerName); }
  const std::string& GetUserName() const { return portrait->GetUserName(); }

 private:
  void OnCreate() override;
  Routine FillBar();
  void MoveBar(float target, float share);
  Routine SwapPictures();
  void MixPictures(float share);
  Routine PartClouds();
  Routine FadeHudIn();
  void CloseGuide();

  Ref<UiGroup> UICanvasGroup;
  int loadingProcessValue = 0;
};

/// The root of the widgets that stand in the world.
class UI3DVisibilityController : public Manager<UI3DVisibilityController> {};

}  // namespace vorn
