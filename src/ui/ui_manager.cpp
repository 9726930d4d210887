/*
 * Runs the HUD as a state machine and links its parts by signals and commands.
 * `RequestStateTransition` undoes the old state through `OffState`, sets up the new one and
 * records it last. Both tell the shop preview and the land view by signals, true on entering and
 * false on leaving. Delayed calls share one routine handle, so the latest takes the place of the
 * one before.
 */
#include "ui/ui_manager.h"

#include "core/game_events.h"
#include "core/message.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"

namespace vorn {

void UIManager::OnCreate() {
  if (optionMenu) optionMenu->OnOption();
  if (buttonCamera) buttonCamera->onClick.Connect(*this, [this] { OnShowUI(cameraMode->object.ActiveSelf()); });
  if (buttonJump) buttonJump->onClick.Connect(*this, [this] { onJumpPressed(); });
  OnCharacterChange.Connect(*this, [this](CharacterTypes type) { Show(gesture, IsOneBody(type)); });
  GameEvents::onDeepLinkActivatedEvent.Connect(*this, &UIManager::DeepLinkActivated);
  AddCommands();
}

void UIManager::AddCommands() {
  AddCommand("State", &UIManager::RequestStateTransition);
  AddCommand("Alert", [this](std::string text) { ShowAlert(text); });
  AddCommand("TimedAlert", [this](std::string text, float seconds) { ShowAiret(text, seconds); });
  AddCommand("Text", [this](std::string text) { ShowTextAlret(text); });
  AddCommand("Board", [this](std::string text) { ElectronicDisplayText(text); });
  AddCommand("Signboard", [this](bool active, std::string text) { ActiveElectronicDisplayer(active, text); });
  AddCommand("Effect", [this](int i, float x, float y, float z) { PlayParticle(i, {x, y, z}); });
  AddCommand("Frame", &UIManager::AnimateScreen);
}

void UIManager::Show(Object* part, bool shown) {
  if (part) part->SetActive(shown);
}

void UIManager::RequestStateTransition(FunctionalState newState) {
  // Even the same state is left first, since `ToggleMenuCover` flips: entering twice without
  // leaving would turn the cover back.
  OffState();
  switch (newState) {
    case FunctionalState::eRealEstate:
      onLandView(true);
      ToggleMenuCover();
      Show(purchaseStateFunctionsRoot, true);
      Show(chattingpannel, false);
      ShowPlayWidgets(false);
      break;
    case FunctionalState::eAvatar:
    case FunctionalState::eShop:
      onShopPreview(true);
      Show(chattingpannel, false);
      break;
    case FunctionalState::ePlay: ShowPlayWidgets(true); break;
    case FunctionalState::eChat:
    case FunctionalState::eCnt: break;
  }
  currentState = newState;
}

void UIManager::OffState() {
  if (currentState == FunctionalState::eShop || currentState == FunctionalState::eAvatar) {
    onShopPreview(false);
    Show(chattingpannel, true);
  } else if (currentState == FunctionalState::eRealEstate) {
    ToggleMenuCover();
    Show(purchaseStateFunctionsRoot, false);
    onLandView(false);
    Show(chattingpannel, true);
  }
  // Changed after the signals, so they go out while the old state still stands; those for entering
  // go out under `ePlay`.
  currentState = FunctionalState::ePlay;
}

void UIManager::ShowPlayWidgets(bool shown) {
  Show(sunModifier, shown);
  Show(portrait, shown);
  Show(moveJoystick, shown);
  Show(buttonJump, shown);
  onShowGestureFan(shown);
  Show(subMenu, shown);
}

void UIManager::ToggleMenuCover() {
  if (mainUIButtonOnOffToggler) mainUIButtonOnOffToggler->ToggleImage();
}

void UIManager::OpenEmpathy() {
  // Stays false when no handler answers, so without a listener `onOpenEmpathy` goes out.
  bool riding = false;
  onAskRiding(riding);
  if (!riding) return onOpenEmpathy();
  ShowAlert(Message::rideNoticeMessage());
  SomethingWrong();
}

void UIManager::PlayParticle(int i) {
  // `at` throws for an index outside the array before the unchecked access is reached; an empty
  // place is skipped.
  if (particles.at(i)) particles[i]->Play();
}

void UIManager::PlayParticle(int i, Vec3 position) {
  if (particles.at(i)) particles[i]->object.SetPosition(position);
  PlayParticle(i);
}

void UIManager::PlayParticle(int i, Object& parent) {
  if (particles.at(i)) particles[i]->object.SetParent(&parent);
  PlayParticle(i, parent.Position());
}

void UIManager::StopParticle(int i) {
  if (particles.at(i)) particles[i]->Stop();
}

void UIManager::AnimateScreen() { ScreenAnimator->Play("Expand"); }

void UIManager::ElectronicDisplayText(const std::string& text, int) {
  ElectronicDisplayText(text);
  onBroadcastDisplayText(text);
}

void UIManager::ActiveElectronicDisplayer(bool active, const std::string& text) {
  // Remembered for `OnShowUI`, which hides the signboard with the HUD and shows it again only if
  // this is true.
  electronicDisplayer->Active(signboardWanted = active);
  electronicDisplayer->SetText(text);
}

void UIManager::DelayTimeCallFunc(float seconds, Callback<> callback) {
  coPopupText = Restart(coPopupText, CallLater(seconds, std::move(callback)));
}

Routine UIManager::CallLater(float seconds, Callback<> callback) {
  // Each frame's time is added before the wait, and the end must be passed: 2 seconds at 0.5 a
  // frame take five frames, and 0 seconds still take one.
  for (float elapsed = 0; elapsed <= seconds; co_await NextFrame()) elapsed += Time::Delta();
  callback();
}

}  // namespace vorn
