/*
 * Builds alert, confirmation and pet windows from templates, and asks the questions that come
 * before quitting or leaving a city. Each window is instantiated under a parent, then given its
 * text, its place or its button's action. Timed alerts go on the HUD root and are destroyed after
 * a delay. The confirmation without a parent argument is a single window held in
 * currentConfirmWindow, which both questions share. Methods that take a parent return the window
 * and start no timer for it.
 */
#include "backend/server_manager.h"
#include "core/scene_names.h"
#include "core/setting_keys.h"
#include "map/map_loader.h"
#include "platform/log/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"
#include "platform/widgets/text_field.h"
#include "ui/hud/hud_root.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kTimedAlertFontSize = 17;

/// The city's HUD root; a scene without one, such as the personal world, takes the UIManager's own canvas.
Object& HudRoot(Object& canvas) {
  const Ref root = UI2DVisibilityController::InstIfAny();
  return root ? root->object : canvas;
}

// The window must contain a button, since the result is dereferenced at once; hidden ones count
// too.
Button& FirstButton(Object& window) { return *window.GetInChildren<Button>(Hidden::Include); }

// The recipe must be set: the instance is dereferenced without the test that OpenStretched makes.
Object& Open(const Template& recipe, Object& parent, const std::string& text) {
  Object& window = *Instantiate(recipe, {.parent = &parent});
  FirstText(window).text = text;
  return window;
}

// Both anchors sit at the parent's middle, so the window keeps a fixed size instead of stretching
// with the parent.
Object& Put(Object& window, Vec2 size, Vec3 position) {
  UiRect& rect = *window.Get<UiRect>();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(size);
  window.SetPosition(position);
  return window;
}

/// Nothing in a scene that has no such window.
Ref<Object> OpenStretched(const Template& recipe, Object& parent) {
  if (!recipe) return nullptr;
  Object& window = *Instantiate(recipe, {.parent = &parent});
  auto& rect = window.GetOrAdd<UiRect>();
  // Anchors in opposite corners, with no size difference and no offset, make the window cover its
  // parent exactly.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({});
  rect.SetAnchoredPosition({});
  return window;
}

}  // namespace

void UIManager::ShowAlert(const std::string& text) { Open(Alret, HudRoot(object), text).Destroy(kAlertSeconds); }

// Uses the same recipe as ShowAlert, but the caller picks the lifetime and the font size is
// overridden on this one instance.
void UIManager::ShowAiret(const std::string& text, float seconds) {
  Object& alert = Open(Alret, HudRoot(object), text);
  FirstText(alert).fontSize = kTimedAlertFontSize;
  alert.Destroy(seconds);
}

void UIManager::ShowConfirmAlret(const std::string& text, Callback<> action) {
  // At most one window is held here, so an unanswered question goes, along with its action, before
  // the next one opens.
  if (currentConfirmWindow) currentConfirmWindow->DestroyNow();
  currentConfirmWindow = Open(ConfirmAlret, object.Root(), text);
  SetConfirmButtonFunction(FirstButton(*currentConfirmWindow), std::move(action));
}

// Not recorded in currentConfirmWindow, so the other overload neither replaces nor closes this
// window.
Object& UIManager::ShowConfirmAlret(const std::string& text, Object& parent, Vec2 size, Vec3 position,
                                    Callback<> action) {
  Object& window = Put(Open(ConfirmAlret, parent, text), size, position);
  SetConfirmButtonFunction(FirstButton(window), std::move(action));
  return window;
}

Object& UIManager::InventoryInfomation(const std::string& text, Object& parent, Vec2 size, Vec3 position) {
  return Put(Open(Alret, parent, text), size, position);
}

void UIManager::ShowTextAlret(const std::string& text) {
  Object& window = *Instantiate(TextAlret, {.parent = &HudRoot(object)});
  window.GetInChildren<TextField>()->SetText(text);
  // No timer runs here: the window stays until its button is clicked, which destroys it with a
  // delay of 0.
  FirstButton(window).onClick.Connect(window, &Object::Destroy, 0.0f);
}

void UIManager::ShowPetNameUI(PetType type, const std::string& productCode) {
  // Listeners hear of the window only if its recipe is set, so they can rely on getting a real
  // one.
  if (const Ref window = OpenStretched(PetNameAlert, HudRoot(object))) onPetNameWindow(*window, type, productCode);
}

void UIManager::ShowPetPicnicUI() {
  if (const Ref window = OpenStretched(PetPlayAlert, object)) onPetPicnicWindow(*window);
}

void UIManager::QuitApplication() {
  // The first attempt to quit only stores the key and asks for a review. With the key stored,
  // later attempts reach the question below.
  if (!LocalSettings::HasKey(setting::kReview)) {
    LocalSettings::SetInt(setting::kReview, 1);
    return onReviewRequested();
  }
  const Localized question{.ko = "게임을 종료하시겠습니까?", .en = "Do you want to quit the game?"};
  ShowConfirmAlret(question.Get(), {*this, [] {
                                      Log::Info("The player quits");
                                      Runtime::RequestQuit();
                                    }});
}

void UIManager::LoadTitleUsingZpx() {
  const VornZoneData* zone = MapLoader::Inst()->ZoneData();
  // Without zone data there is no city to name, so no question appears.
  if (!zone) return;
  const std::string name = zone->GetDisplayName();
  const Localized question{.ko = name + " 시티를 떠날까요?", .en = "Do you want to leave " + name + " City?"};
  ShowConfirmAlret(question.Get(), {*ServerManager::Inst(), &ServerManager::TestLoadTitleScene});
}

// Skips both the question and ServerManager, and loads the scene at once.
void UIManager::LoadTitleDirect() { Scenes::Load(kTitleSceneIndex); }

}  // namespace vorn
