#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "ui/ui_manager.h"

namespace vorn {

class PlayerPortrait;
class TextField;

/// The personal world's notices. Each reader gives the English text when the language is English, else the Korean.
struct MESSAGE {
  static std::string MESSAGE_THEME_SAME();
  static std::string MESSAGE_THEME_CHANGE();
  static std::string MESSAGE_THEME_LOCK();
  static std::string MESSAGE_CHANGE_TITLE();
  static std::string MESSAGE_HOME_SAME();
  static std::string MESSAGE_HOME_CHANGE();
  static std::string MESSAGE_CHANGE_TO_THEME();
  static std::string MESSAGE_CHANGE_TO_HOME();
  static std::string TEXT_RENTAL_CANCEL();
  static std::string TEXT_RENTAL_STOP();
};

/// The personal world's own screen: its cues, the gesture menu's gate, the HUD state, photos saved to the documents
/// folder and the quit question. Only the screen's controls call it; nobody moves by its state.
class MyWorldUIManager : public Manager<MyWorldUIManager> {
 public:
  enum class eTextureMode { png, jpg };

  Ref<VornPopupManager> PopUp;
  Ref<Object> chattingpannel;
  Ref<Object> empathyController;
  Ref<AudioSource> BGMSource, SFXSource;
  /// Resource paths of the clips 0 to 8.
  std::vector<std::string> audioClips;
  Ref<Camera> renderCamera;
  Ref<Button> buttonCamera;
  Ref<CameraMode> cameraMode;
  Ref<PhotoView> photoView;
  FunctionalState currentState = FunctionalState::ePlay;
  Ref<FadeOutText> fadeOutText;
  TexturePtr screenShot;
  Path folderPath;
  std::string fileName;
  Path filePath;
  int currentBGM = 1;
  bool isBGMPlaying = false;
  eTextureMode textureMode = eTextureMode::png;
  std::vector<Path> filePathList;

  static Ref<VornPopupManager> POPUP() { return Inst()->PopUp; }
  Ref<vorn::FadeOutText> FadeOutText() const { return fadeOutText; }
  const std::vector<Path>& FilePathList() const { return filePathList; }
  Ref<Object> GetEmpathyController() const { return empathyController; }
  bool IsRunning() const { return isRunning; }
  void IsRunning(bool running) { isRunning = running; }

  /// Clip `n` of the table; none outside it.
  AudioClipPtr GetEffectClip(int n) const;
  void playEffectclip(int n);
  void OpenMailBox() { playEffectclip(0); }
  void ClickSomething() { playEffectclip(2); }
  void SomethingWrong() { playEffectclip(3); }
  void PurchaseSomething() { playEffectclip(4); }
  void ClickLike() { playEffectclip(5); }
  void ClickDislike() { playEffectclip(6); }
  void Shoot() { playEffectclip(8); }
  void PlayBGM();
  void RestoreBGM();

  void ShowTextAlret(const std::string& text);
  void ShowAiret(const std::string& text) { ShowTextAlret(text); }
  void ShowConfirmAlret(const std::string& text, Callback<> action);
  void OnShowUI(bool) {}
  void RequestStateTransition(FunctionalState state);
  void OffState();
  FunctionalState GetCurState() const { return currentState; }
  bool IsMovable() const { return currentState == FunctionalState::ePlay; }
  void OpenEmpathy();
  void CloseEmpathy();
  void OnPhotoViewUI(bool shown);
  /// Counts no mission. `done` runs before the preview shows.
  Routine OnTakeScreenShot(Callback<> done = {});
  void OnSaveScreenShot(Callback<bool> saved = {}) { Start(SaveScreenShot(std::move(saved))); }
  /// Tells `saved` whether the file was written.
  Routine SaveScreenShot(Callback<bool> saved = {});
  static std::string GetFileSaveResultMessage();
  void QuitApplication();

 private:
  void OnCreate() override;

  bool isRunning = true;
};

/// The world's title editor. Its panel locks the avatar while it is shown.
class MyWorldEdit : public Component {
 public:
  Ref<TextField> inputField;

  /// The sign changes only once the back end has taken the title.
  void Submit();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The sign that shows the world's title; a tap opens the editor for the owner.
class MyWorldSignage : public Component {
 public:
  Ref<Label> text;

  void SetTitle(const std::string& title);
  void EditWorldName();

 private:
  void OnCreate() override;
};

/// Shows the body of the avatar on the HUD's portrait when the personal world tells of it.
class MyWorldPlayerPotrait : public Component {
 public:
  Ref<PlayerPortrait> portrait;

  void SetAvatarImage(CharacterTypes type);
  std::string GetUserName() const;

 private:
  void OnCreate() override;
};

/// Follows an object at a fixed offset; its rotation stays.
class MyWorldMiniMapCam : public Component {
 public:
  Ref<Object> worldCam;
  Vec3 offset;

 private:
  void OnLateFrame() override;
};

/// A tap on its control raises `OnClick`.
class MyWorldUITrigger : public Component {
 public:
  Signal<> OnClick;

 private:
  void OnCreate() override;
};

}  // namespace vorn
