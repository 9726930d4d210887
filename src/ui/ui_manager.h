#pragma once

#include <array>
#include <string>
#include <vector>

#include "backend/records/pet.h"
#include "core/sound_manager.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "platform/widgets/joystick.h"
#include "ui/hud/boards.h"
#include "ui/hud/menus.h"
#include "ui/hud/player_portrait.h"
#include "ui/options/option_menu.h"
#include "ui/options/photo_mode.h"
#include "ui/popups/fading_texts.h"
#include "ui/popups/popups.h"

namespace vorn {

class Animator;
class ParticleSystem;

/// What the HUD is being used for. The player moves only in `ePlay`.
enum class FunctionalState : int32_t { eRealEstate, eAvatar, ePlay, eChat, eCnt, eShop };

/// The places in UIManager::particles.
enum HudEffect { kEffectBuilt, kEffectDemolished, kEffectLookPreviewed, kEffectHit, kHudEffectCount };

/// The hub of the HUD: its states, alerts and questions, sounds, effects and photos. Everybody calls it, so what it
/// wants of the player, the shop, the land view, the pets and the room are signals, and nobody has to listen.
class UIManager : public Manager<UIManager> {
 public:
  static constexpr float kAlertSeconds = 2;

  // The HUD's parts. Those that it only shows and hides may be missing.
  Ref<VornPopupManager> PopUp;
  Ref<Object> mainMenu, subMenu;
  /// The day-and-night control.
  Ref<Object> sunModifier;
  Ref<MainUIButtonOnOffToggler> mainUIButtonOnOffToggler;
  Ref<Object> purchaseStateFunctionsRoot;
  Ref<Object> chattingpannel;
  /// The gesture button, shown only for bodies in one piece.
  Ref<Object> gesture;
  Ref<Joystick> moveJoystick;
  Ref<Button> buttonJump, buttonCamera;
  Ref<PlayerPortrait> portrait;
  Ref<Animator> ScreenAnimator;
  Ref<ElectronicDispalyer> electronicDisplayer;
  /// The city's display board.
  Ref<Label> Electronicdiplay;
  Ref<FadeOutText> fadeOutText;
  Ref<OptionMenu> optionMenu;
  Ref<CameraMode> cameraMode;
  Ref<PhotoView> photoView;
  std::array<Ref<ParticleSystem>, kHudEffectCount> particles;
  /// A window's first text takes the message, and its first button the action.
  Template Alret, ConfirmAlret, TextAlret;
  Template PetNameAlert, PetPlayAlert;

  // For the local player.
  /// Set by the jump control, and cleared by whoever jumps.
  bool IsJump = false;
  bool IsRunning = true;
  Signal<> onJumpPressed;
  /// Run or walk was chosen in the options.
  Signal<float> onSpeedChosen;
  /// The handler writes whether the player rides something.
  Signal<bool&> onAskRiding;
  Signal<> onOpenEmpathy, onCloseEmpathy;
  Signal<bool> onShowGestureFan;

  // For the others.
  /// True on entering the state, false on leaving it.
  Signal<bool> onShopPreview, onLandView;
  /// Put this text on everybody's display board.
  Signal<const std::string&> onBroadcastDisplayText;
  Signal<> onReviewRequested;
  /// The window has just been made.
  Signal<Object&, PetType, const std::string&> onPetNameWindow;
  Signal<Object&> onPetPicnicWindow;

  static Ref<VornPopupManager> POPUP() { return Inst()->PopUp; }

  // The state.
  /// Writing it skips the steps of leaving and entering.
  FunctionalState currentState = FunctionalState::ePlay;
  /// Leaves the current state and enters the new one, even if they are the same.
  void RequestStateTransition(FunctionalState newState);
  /// Leaves the current state for `ePlay`, but does not bring back the widgets for playing.
  void OffState();
  FunctionalState GetCurState() const { return currentState; }
  bool IsMovable() const { return currentState == FunctionalState::ePlay; }

  // Alerts and windows.
  void ShowAlert(const std::string& text);
  /// In smaller letters.
  void ShowAiret(const std::string& text, float seconds);
  /// Replaces a question that is still unanswered.
  void ShowConfirmAlret(const std::string& text, Callback<> action);
  /// These two go where they are told, and are the caller's to keep or destroy.
  Object& ShowConfirmAlret(const std::string& text, Object& parent, Vec2 size, Vec3 position, Callback<> action);
  Object& InventoryInfomation(const std::string& text, Object& parent, Vec2 size, Vec3 position);
  /// In a field, from which it can be copied.
  void ShowTextAlret(const std::string& text);
  static void SetConfirmButtonFunction(Button& button, Callback<> action) { button.onClick.Connect(std::move(action)); }
  void ShowPetNameUI(PetType type, const std::string& productCode);
  void ShowPetPicnicUI();

  // Leaving.
  /// Asks first; but the very first time it only asks for the store's review.
  void QuitApplication();
  /// Asks, and then has the room service disconnect, which leads to the title.
  void LoadTitleUsingZpx();
  static void LoadTitleDirect();
  void DeepLinkActivated(const std::string&) { LoadTitleDirect(); }

  /// Refused while the player rides.
  void OpenEmpathy();
  void CloseEmpathy() { onCloseEmpathy(); }

  // Sound; see SoundManager.
  void playEffectclip(int index) { SoundManager::Inst()->playEffectclip(index); }
  void OpenMailBox() { SoundManager::Inst()->OpenMailBox(); }
  void ClickSomething() { SoundManager::Inst()->ClickSomething(); }
  void SomethingWrong() { SoundManager::Inst()->SomethingWrong(); }
  void PurchaseSomething() { SoundManager::Inst()->PurchaseSomething(); }
  void ClickLike() { SoundManager::Inst()->ClickLike(); }
  void ClickDislike() { SoundManager::Inst()->ClickDislike(); }
  void Shoot() { SoundManager::Inst()->Shoot(); }
  void PlayBGM() { SoundManager::Inst()->PlayBGM(); }
  void PlayShopBGM() { SoundManager::Inst()->PlayShopBGM(); }
  void PlayDanceBGM(int index) { SoundManager::Inst()->PlayDanceBGM(index); }
  void RestoreBGM() { SoundManager::Inst()->RestoreBGM(); }
  void SetSoundBGM(bool on) { SoundManager::Inst()->SetSoundBGM(on); }
  void SetSoundEffect(bool on) { SoundManager::Inst()->SetSoundEffect(on); }

  // Effects; `i` is a HudEffect.
  void PlayParticle(int i);
  void PlayParticle(int i, Vec3 position);
  /// The effect stays under `parent`, and ends with it.
  void PlayParticle(int i, Object& parent);
  void StopParticle(int i);
  /// The frame that marks a change of view.
  void AnimateScreen();

  void ElectronicDisplayText(const std::string& text) { Electronicdiplay->text = text; }
  /// Also for everybody else in the room; the number is not used.
  void ElectronicDisplayText(const std::string& text, int number);
  void ActiveElectronicDisplayer(bool active, const std::string& text);

  void SetBuffOn(const SpritePtr& sprite) { portrait->SetBuffOn(sprite); }
  void SetBuffAmount(float amount) { portrait->SetBuffAmount(amount); }
  void SetBuffOff() { portrait->SetBuffOff(); }

  /// There is one such call at a time: the one before never runs.
  void DelayTimeCallFunc(float seconds, Callback<> callback);

  // Photos.
  /// The last one taken.
  TexturePtr screenShot;
  std::string filePath;
  /// What AllDeleteImage deletes.
  std::vector<Path> filePathList;

  /// True for the HUD, false for the view finder.
  void OnShowUI(bool state);
  void OnPhotoViewUI(bool state) { photoView->object.SetActive(state); }
  /// Ends with the photo view shown; `callback` runs just before.
  Routine OnTakeScreenShot(Callback<> callback = {});
  /// To the gallery.
  Routine SaveScreenShot(Callback<bool> saved = {});
  void OnSaveScreenShot(Callback<bool> saved = {}) { Start(SaveScreenShot(std::move(saved))); }
  void AllDeleteImage();

 private:
  void OnCreate() override;
  void AddCommands();
  void ShowPlayWidgets(bool shown);
  void ToggleMenuCover();
  Routine CallLater(float seconds, Callback<> callback);

  /// These skip what is missing.
  static void Show(Object* part, bool shown);
  static void Show(Component* part, bool shown) { Show(part ? &part->object : nullptr, shown); }

  Ref<Object> currentConfirmWindow;
  RoutineHandle coPopupText;
  /// So that the photo mode brings back no signboard that nobody asked for.
  bool signboardWanted = false;
};

}  // namespace vorn
