/*
 * Hands the buttons of the view finder and the photo view to UIManager, which captures, saves and
 * switches the HUD. A shot hides the view finder and ends with the photo view open. Saving or
 * closing there brings back the HUD.
 */
#include "ui/options/photo_mode.h"

#include "core/message.h"
#include "ui/ui_manager.h"

namespace vorn {

void CameraMode::OnCreate() {
  if (boundByScene) return;
  btnShot->onClick.Connect(*this, [this] {
    object.SetActive(false);
    UIManager& ui = *UIManager::Inst();
    // The routine belongs to the UI manager, because this object is already inactive.
    ui.Start(ui.OnTakeScreenShot());
  });
  btnClose->onClick.Connect(*this, [] { UIManager::Inst()->OnShowUI(true); });
}

void CameraMode::OnEdit(bool isApply) {
  if (!isApply) return;
  Bind(imgViewFinder, "ViewFinder");
  Bind(imgBackground, "Background");
  Bind(btnShot, "ShotButton");
  Bind(btnClose, "CloseButton");
}

void PhotoView::OnCreate() {
  if (!boundByScene) btnSave->onClick.Connect(*this, &PhotoView::Save);
  btnClose->onClick.Connect(*this, &PhotoView::Close);
  if (!btnShare) return;
  btnShare->onClick.Connect(*this, [this] { Tell(UIManager::Inst()->filePath); });
  btnShare->object.SetActive(false);
}

void PhotoView::Save() {
  const Localized failure{.ko = "스크린샷을 저장하지 못했습니다.", .en = "The screenshot could not be saved."};
  UIManager::Inst()->OnSaveScreenShot(
      {*this, [this, failure](bool saved) { Tell(saved ? Message::screenShotMessage() : failure.Get()); }});
  // Does not wait for the save, whose result is told later through the UI manager's text.
  Close();
}

void PhotoView::Close() {
  UIManager::Inst()->OnShowUI(true);
  object.SetActive(false);
}

void PhotoView::Tell(std::string text) const { UIManager::Inst()->fadeOutText->SetText(std::move(text), closeTime); }

}  // namespace vorn
