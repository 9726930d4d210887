/*
 * Runs the menus for gestures, dances, emotions and poses, and passes each choice to the local
 * avatar. Buttons are wired by position, so their order must match the trigger and dance tables. A
 * dance also starts a tune, watched by a routine that restores the background music when the dance
 * ends. Which dance buttons show is worked out afresh from the free dances and the product codes
 * that listeners of `onAskOwnedDances` add.
 */
#include "player/gestures/empathy_controller.h"

#include "core/game_events.h"
#include "core/sound_manager.h"
#include "platform/widgets/controls.h"
#include "player/control/my_vorn_player.h"
#include "player/look/customizer.h"
#include "player/main_player_legacy.h"

namespace vorn {
namespace {

constexpr int kDanceQuest = 2, kRoyalDanceQuest = 4;

}  // namespace

void EmpathyController::OnCreate() {
  const auto wire = [this](const auto& buttons, void (EmpathyController::*play)(int)) {
    // Each button is bound to its index at this moment; reordering the list later does not change
    // what a button plays.
    for (int index = 0; Button * button : buttons) button->onClick.Connect(*this, play, index++);
  };
  wire(Empathy, &EmpathyController::PlayGesture);
  wire(danceButton, &EmpathyController::PlayDance);
  wire(emotionButton, &EmpathyController::PlayEmotion);
  wire(poseButton, &EmpathyController::PlayPose);
  AddCommand("SpinShut", &EmpathyController::SpinShut);
  AddCommand("Unlock", [this](int code) {
    if (GetDanceIndexByProductCode(code) < 0) throw std::invalid_argument("that product is no dance");
    // The handler stays connected, so the code is added again at each later refresh. The check
    // above comes first so that a wrong code leaves no handler behind.
    onAskOwnedDances.Connect(*this, [code](std::vector<int32_t>& owned) { owned.push_back(code); });
    UpdateButtonState();
  });
}

Ref<MyVornPlayer> EmpathyController::Own() { return MainPlayerLegacy::Inst()->GetVornPlayer(); }

void EmpathyController::OpenEmpathy() {
  const Ref own = Own();
  if (!own) return;
  // A one-body avatar gets only the dance menu, which this call toggles by its active state,
  // without the spin and without touching `open`.
  if (own->customizer->OneBody) {
    const bool show = !empathyMenu[kDanceMenu]->ActiveSelf();
    // Refreshed before it shows, so that dances gained since the last time appear.
    if (show) UpdateButtonState();
    empathyMenu[kDanceMenu]->SetActive(show);
    empathyMenu[kGestureMenu]->SetActive(false);
    return;
  }
  if (open) return CloseEmpathy();
  open = true;
  for (size_t i = 0; i < EmpathyText.size(); ++i) EmpathyText[i]->text = empathyList[i];
  empathyMenu[kGestureMenu]->SetActive(true);
  empathyMenu[kDanceMenu]->SetActive(false);
  spin = Restart(spin, Spin(true));
}

void EmpathyController::CloseEmpathy() {
  open = false;
  for (Object* menu : empathyMenu) menu->SetActive(false);
}

void EmpathyController::CloseWithClick() {
  CloseEmpathy();
  SoundManager::Inst()->ClickSomething();
}

Routine EmpathyController::Spin(bool opening) {
  constexpr float kDegreesPerSecond = 300, kHalfTurn = 180;
  const auto turnTo = [this](float degrees) {
    empathyPannel->SetLocalEuler(kForward * degrees);
    for (Object* part : EmpathySub) part->SetLocalEuler(kForward * degrees);
  };
  // Half a turn at 300 degrees a second takes about 0.6 seconds. The last step may overshoot: at
  // 0.07 seconds a frame, steps of 21 degrees end at 189. Setting the angle to 0 afterwards
  // removes that.
  for (float turned = 0; turned < kHalfTurn;) {
    turned += kDegreesPerSecond * Time::Delta();
    turnTo(opening ? turned : -turned);
    co_await NextFrame();
  }
  turnTo(0);
  if (!opening) CloseEmpathy();
}

void EmpathyController::PlayGesture(int index) {
  if (const Ref own = Own()) own->SetAnimation(kGestureTriggers.at(index));
  CloseEmpathy();
}

void EmpathyController::PlayEmotion(int index) {
  // Counted from 1 because 0 is the value that ResetEmotionValue writes for no gesture.
  if (const Ref own = Own()) own->SetEmotionValue(index + 1);
  CloseWithClick();
}

void EmpathyController::PlayPose(int index) {
  if (const Ref own = Own()) own->SetPoseValue(index + 1);
  CloseWithClick();
}

void EmpathyController::PlayDance(int index) {
  CloseWithClick();
  const Ref own = Own();
  if (!own) return;
  // The `at` throws on a bad index, which covers the plain indexing of the same table below.
  own->SetAnimation(kDances.at(index).trigger);
  // Has to come before the tune starts, since removing the gesture object can restore the
  // background music and would cut the new tune off.
  inCity ? own->RemoveGestureObjectCall() : own->RemoveGestureObject();
  SoundManager::Inst()->PlayDanceBGM(index);
  // Replaces the wait for the previous dance, which could otherwise end the new tune early.
  tune = Restart(tune, EndTuneWithDance(own, kDances[index].trigger));
  if (!inCity) return;
  GameEvents::OnQuestUpdate("B", kDanceQuest, std::to_string(index + 1));
  const CharacterTypes type = own->customizer->GetCharacterTypes();
  if (type == CharacterTypes::eOneBodyKingJ || type == CharacterTypes::eOneBodyKingY) {
    GameEvents::OnQuestUpdate("B", kRoyalDanceQuest, "royal");
  }
}

/// A dance goes on until the avatar does something else, and its tune would go on for ever.
Routine EmpathyController::EndTuneWithDance(Ref<MyVornPlayer> dancer, std::string_view dance) {
  // Waits a frame before the first test to give the animator time to take up the trigger. The
  // dance counts as running while its trigger is still pending or its state is playing; an empty
  // `dancer` ends the wait too.
  do {
    co_await NextFrame();
  } while (dancer && (dancer->animator->GetBool(dance) || dancer->animator->StateName() == dance));
  SoundManager::Inst()->RestoreBGM();
}

void EmpathyController::UpdateButtonState() {
  for (int index = 0; index < std::ssize(kDances); ++index) {
    // Hidden first, then shown again if free or owned, so a dance that is no longer reported as
    // owned disappears.
    danceButton[index]->object.SetActive(false);
    if (kDances[index].productCode == 0) EnableButtonByIndex(index);
  }
  std::vector<int32_t> owned;
  onAskOwnedDances(owned);
  for (const int32_t code : owned) EnableButtonByProductCode(code);
}

void EmpathyController::EnableButtonByIndex(int index) {
  danceButton.at(index)->object.SetActive(true);
  // The placeholder is destroyed for good, so hiding the button at a later refresh does not bring
  // it back.
  if (dummyButton[index]) dummyButton[index]->DestroyNow();
}

void EmpathyController::EnableButtonByProductCode(int32_t code) {
  // Codes of products that are not dances are skipped, so listeners may report everything the user
  // owns.
  if (const int index = GetDanceIndexByProductCode(code); index >= 0) EnableButtonByIndex(index);
}

int EmpathyController::GetDanceIndexByProductCode(int32_t code) {
  const auto found = std::ranges::find(kDances, code, &Dance::productCode);
  // Zero marks the free dances in the table, so a search for it would find one of them; it is
  // answered with -1 like an unknown code. If two dances share a code, the first is returned.
  return code == 0 || found == kDances.end() ? -1 : static_cast<int>(found - kDances.begin());
}

int32_t EmpathyController::GetDanceHashByProductCode(int32_t code) {
  const int index = GetDanceIndexByProductCode(code);
  return index < 0 ? -1 : NameHash(kDances[index].trigger).value;
}

}  // namespace vorn
