/*
 * Keeps the menu's buttons, the stored settings and the running game in step. Pace lives in
 * UIManager, shadows and sound in local settings; a press writes there first, and the Show methods
 * read it back to draw the buttons. OnOption applies what is stored to the game, while OnInit only
 * draws it, and both fill in missing settings.
 */
#include "ui/options/option_menu.h"

#include "map/lighting/light_controller.h"
#include "platform/render/light.h"
#include "platform/storage/local_settings.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr const char* SHADOW_KEY = LightController::kShadowKey;

bool StoredShadows() {
  // Reading also writes: the first call stores Off. Any text but On counts as off.
  if (!LocalSettings::HasKey(SHADOW_KEY)) LocalSettings::SetText(SHADOW_KEY, "Off");
  return LocalSettings::GetText(SHADOW_KEY) == "On";
}

/// True if there was no setting.
bool StoreDefaultSound() {
  if (LocalSettings::HasKey(SoundSwitches::kKey)) return false;
  SoundSwitches().Store();
  return true;
}

void ApplySound() {
  const SoundSwitches switches = SoundSwitches::Load();
  UIManager::Inst()->SetSoundBGM(switches.music);
  UIManager::Inst()->SetSoundEffect(switches.effects);
}

}  // namespace

void OptionMenu::OnCreate() {
  buttonRunning->onClick.Connect(*this, &OptionMenu::ChoosePace, true);
  buttonWalk->onClick.Connect(*this, &OptionMenu::ChoosePace, false);
  buttonShadowOn->onClick.Connect(*this, &OptionMenu::ChooseShadows, true);
  buttonShadowOff->onClick.Connect(*this, &OptionMenu::ChooseShadows, false);
  buttonSoundBGM->onClick.Connect(*this, &OptionMenu::FlipSound, &SoundSwitches::music);
  buttonSoundEffect->onClick.Connect(*this, &OptionMenu::FlipSound, &SoundSwitches::effects);
  closeButton->onClick.Connect(object, &Object::SetActive, false);
}

void OptionMenu::OnOption() {
  SetShadow(StoredShadows());
  StoreDefaultSound();
  ApplySound();
}

void OptionMenu::OnInit() {
  ShowPace();
  ShowShadows();
  // True only when the defaults have just been stored, so both languages appear here only if there
  // was no setting before.
  ShowSound(StoreDefaultSound());
}

void OptionMenu::SetShadow(bool on) {
  const Ref<LightController> lights = LightController::InstIfAny();
  if (!lights) return;
  // Only the first light of the list is switched; the mode below is set even if the list is empty.
  if (!lights->noAffectedLight.empty()) lights->noAffectedLight.front()->shadows = on ? Shadows::Hard : Shadows::None;
  lights->SetShadowMode(on);
}

void OptionMenu::ChoosePace(bool running) {
  UIManager& ui = *UIManager::Inst();
  // Set before ShowPace, which reads it back.
  ui.IsRunning = running;
  ui.onSpeedChosen(running ? kRunSpeed : kWalkSpeed);
  ShowPace();
}

void OptionMenu::ChooseShadows(bool on) {
  // Stored first, since ShowShadows draws the stored value, not `on`.
  LocalSettings::SetText(SHADOW_KEY, on ? "On" : "Off");
  ShowShadows();
  SetShadow(on);
}

void OptionMenu::FlipSound(bool SoundSwitches::* which) {
  SoundSwitches switches = SoundSwitches::Load();
  switches.*which = !(switches.*which);
  // Both calls below load the switches again, so without this they would show and apply the old
  // state.
  switches.Store();
  ShowSound();
  ApplySound();
}

void OptionMenu::ShowPace() const {
  const auto show = [this](Button& button, const std::array<Ref<Object>, 2>& icons, bool chosen) {
    SetButtonHighlightState(button, chosen);
    // The first icon is for the chosen state and the second for the other, so just one of the pair
    // shows.
    icons[0]->SetActive(chosen);
    icons[1]->SetActive(!chosen);
  };
  const bool running = UIManager::Inst()->IsRunning;
  show(*buttonRunning, iconRunning, running);
  show(*buttonWalk, iconWalking, !running);
}

void OptionMenu::ShowShadows() const {
  const bool on = StoredShadows();
  SetButtonHighlightState(*buttonShadowOn, on);
  SetButtonHighlightState(*buttonShadowOff, !on);
}

void OptionMenu::ShowSound(bool bothLanguages) const {
  const auto show = [&](Button& button, Label& label, std::string_view english, std::string_view korean, bool on) {
    label.text = fmt::format("{} {}", english, on ? "ON" : "OFF");
    // With music on, the label reads "BGM ON 배경음 켜짐" in both languages and "BGM ON" in one.
    if (bothLanguages) label.text += fmt::format(" {} {}", korean, on ? "켜짐" : "꺼짐");
    SetButtonHighlightState(button, on);
  };
  const SoundSwitches switches = SoundSwitches::Load();
  show(*buttonSoundBGM, *textSoundBGM, "BGM", "배경음", switches.music);
  show(*buttonSoundEffect, *textSoundEffect, "SFX", "효과음", switches.effects);
}

void OptionMenu::SetButtonHighlightState(Button& button, bool chosen) const {
  const Look& look = chosen ? selected : normal;
  button.face->color = look.fill.ToColor();
  button.face->outline.color = look.outline.ToColor();
  FirstText(button.object).color = look.text.ToColor();
}

std::string_view OptionMenu::GetResolutionText(int value) {
  // Takes 0 to 2 and throws on anything else. The views point to literals, so they outlive the
  // temporary array.
  return std::array<std::string_view, 3>{"SMALL", "MIDDLE", "Full"}.at(value);
}

void OptionMenu::OnEdit(bool isApply) {
  if (isApply) Bind(rtOptionMenu, "OptionMenu");
}

}  // namespace vorn
