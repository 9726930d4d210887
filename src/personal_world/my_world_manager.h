#pragma once

#include <array>
#include <string>
#include <vector>

#include "backend/records/avatar.h"
#include "backend/records/my_world.h"
#include "core/singleton.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/slider.h"

namespace vorn {

class GestureButtonController;
class MyWorldSunModifier;
class MyWorldThemeController;
class Button;

/// The personal world's scene manager: whose world is on show, its record, and the three-step loading screen.
///
/// It reads and empties the setting "MyWorldID" when it is made (empty: the user's own world), counts step 1 when it
/// starts and downloads the record. The record counts step 2 and raises `OnDataLoaded`, whose handlers run in joining
/// order: the theme controller, then the avatar (which counts step 3). The bar then finishes, hides the loading screen
/// and raises `onGameLoaded`. Without a record the loading stops with `onLoadFailed`.
class MyWorldManager : public Manager<MyWorldManager> {
 public:
  static constexpr int loadingProcessMaxValue = 3;

  Ref<MyWorldThemeController> myWorldThemeController;
  Ref<MyWorldSunModifier> SunModifier;

  /// Nothing here raises it; the scene forwards the game's own character change to it.
  Signal<CharacterTypes> OnCharacterChange;
  Signal<> onGameLoaded;
  /// Once, after the first download; a refresh does not raise it.
  Signal<> OnDataLoaded;
  Signal<> OnThemeLoaded;
  Signal<const std::string&> onTitleChanged;
  /// When the cloud curtain has parted.
  Signal<> onLoadingComplete;
  /// The record could not be had, at the start or at a refresh: the loading goes no further.
  Signal<> onLoadFailed;

  Ref<Object> loadingUI;
  /// The picture on show, and the one that fades in over it.
  std::array<Ref<Picture>, 2> loadingImage;
  std::vector<SpritePtr> loadingSprite;
  Ref<Slider> loadingSlider;
  Ref<Label> loadingText;
  Ref<Object> worldGuide;
  Ref<GestureButtonController> gestureMenu;

  std::string worldID;
  bool isMine = false;
  std::optional<MyWorldData> myWorldData;
  MyWorldType MyWorldType = MyWorldType::Outdoor;

  float LoadingSteps() const { return loadingProcessValue; }

  /// Counts one step; the first also shows the loading screen. `from` names the caller's object, for the log.
  void UpdateLoadingProcess(const std::string& from);
  void DownloadMyworldData(const std::string& worldId);
  /// The user's own record, whatever world is on show. The callback does not run when it fails.
  void RefreshMyWorldData(Callback<> callback);
  /// Once a scene.
  void VisitOtherWorld(const std::string& worldId);
  void ShowGuide();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDataArrived(const std::optional<vorn::MyWorldData>& record);
  Routine LoadingImageSwap();
  Routine PlayLoadingSlider();
  void ShowProgress();
  void CloseGuide();

  RoutineHandle slider;
  float loadingProcessValue = 0;
  float loadingProgressValue = 0;
  bool isVisited = false;
  bool avatarAsked = false;
};

/// The cloud curtain that uncovers the world once it has loaded.
class MyWorldLoadingUI : public Component {
 public:
  Ref<UiGroup> UICanvasGroup;
  Ref<Object> CloudLeft, CloudRight;

  void CloudSpreadOut();

 private:
  void OnStart() override;
  Routine CloudSpreadOutCouroutine();

  RoutineHandle transition;
};

}  // namespace vorn
