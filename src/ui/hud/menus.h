#pragma once

#include "core/serializable_dictionary.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace vorn {

/// Keeps at most one of the main menu's popups open.
class MobileMainMenuController : public Component {
 public:
  enum class MainMenuPopup { None, Inventory, Shop, Setting, DailyReward, MyVoxel, News, Dance };

  SerializableDictionary<MainMenuPopup, Ref<Object>> MainMenuPopupList;
  MainMenuPopup currentMenu = MainMenuPopup::None;

  /// One that has no object, as None has not, only closes the open one.
  void Btn_ActiveMenuPopup(MainMenuPopup index) {
    ShowCurrent(false);
    currentMenu = index;
    ShowCurrent(true);
  }
  /// These two act on the current menu's entry; one that exists is not replaced.
  void AddMenu() { MainMenuPopupList.try_emplace(currentMenu); }
  void RemoveMenu() { MainMenuPopupList.erase(currentMenu); }

 private:
  void ShowCurrent(bool shown) {
    const auto entry = MainMenuPopupList.find(currentMenu);
    if (entry != MainMenuPopupList.end() && entry->second) entry->second->SetActive(shown);
  }
};

/// Raises `action` in every frame that the key is held, not once a press.
class InputEscape : public Component {
 public:
  Signal<> action;
  Key keyCode = Key::Escape;

 private:
  void OnFrame() override {
    if (Input::Held(keyCode)) action();
  }
};

/// Marks the main menu's button while the land view is open.
class MainUIButtonOnOffToggler : public Component {
 public:
  Ref<Object> coverImage;

  void ToggleImage() { coverImage->SetActive(!coverImage->ActiveSelf()); }
};

}  // namespace vorn
