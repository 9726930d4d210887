#pragma once

#include <string>
#include <vector>

#include "platform/widgets/graphic.h"

namespace vorn {

/// One of the numbered popups. It is hidden between uses, and keeps its last texts and picture.
class VornUIPopUp : public Component {
 public:
  using Texts = std::vector<std::string>;

  virtual void Show(const Texts& text, SpritePtr sprite, bool defaultSize) = 0;
  void Show(const std::string& text, SpritePtr sprite, bool defaultSize) {
    Show(Texts{text}, std::move(sprite), defaultSize);
  }
  /// Leaves the picture as it is.
  virtual void Show(const std::string& text) = 0;
  void Exit() {
    object.SetActive(false);
    onExit();
  }

  Signal<> onExit;
};

/// Texts, and perhaps a picture. Texts beyond its labels are dropped.
class NoticePopUp : public VornUIPopUp {
 public:
  std::vector<Ref<Label>> texts;
  /// May be missing.
  Ref<Picture> image;

  using VornUIPopUp::Show;
  void Show(const Texts& text, SpritePtr sprite, bool defaultSize) override;
  void Show(const std::string& text) override { Open({text}); }

 private:
  void Open(const Texts& text);
};

/// Tells what the player has received, with its picture at one and a half times the default size or its own.
class ItemGetPopUp : public NoticePopUp {
 public:
  using NoticePopUp::Show;
  void Show(const Texts& text, SpritePtr sprite, bool defaultSize) override;
};

/// The day's banners; it takes neither text nor picture, and stays hidden on a day that it was switched off for.
class EventPopUp : public VornUIPopUp {
 public:
  bool DISABLE = false;

  using VornUIPopUp::Show;
  void Show(const Texts&, SpritePtr, bool) override { Show(std::string()); }
  void Show(const std::string&) override;
};

/// The places in VornPopupManager::popUps.
enum PopupKind { kNoticePopup, kItemPopup, kEventPopup };

/// Reach the scene's by UIManager::POPUP. Its creation switches the event popup on again if a new day has begun.
class VornPopupManager : public Component {
 public:
  std::vector<Ref<VornUIPopUp>> popUps;

  /// An unknown `type` shows nothing.
  void ShowPopup(int type, const VornUIPopUp::Texts& msg, SpritePtr sprite = {}, bool defaultSize = true);
  void ShowPopup(int type, const std::string& msg, SpritePtr sprite = {}, bool defaultSize = true) {
    ShowPopup(type, VornUIPopUp::Texts{msg}, std::move(sprite), defaultSize);
  }
  /// Until tomorrow.
  void Btn_OffEventPopUpRepeat();
  /// Only leaves a line in the log; UIManager::ShowConfirmAlret asks questions.
  void ShowConfirmPopup(const std::string& msg, const std::string& yesMessage, const std::string& noMessage,
                        const Callback<>& yesAction, const Callback<>& noAction);
  /// Back to the title.
  void ResetartMobile();

 private:
  void OnCreate() override;
};

}  // namespace vorn
