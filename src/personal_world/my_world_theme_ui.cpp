/*
 * Fills the theme picker in the order set for the language, and on a press asks the question that
 * fits the player's present world before handing the choice to ChangeTheme.
 */
#include "personal_world/my_world_theme_ui.h"

#include "core/language.h"
#include "personal_world/my_world_controller.h"
#include "personal_world/my_world_manager.h"
#include "personal_world/my_world_screen.h"

namespace vorn {

const std::array<std::string, MyWorldThemeUI::kThemes>& MyWorldThemeUI::themeName() const {
  return Language::code == Language::kKorean ? themeNameKr : themeNameEn;
}

const std::array<int32_t, MyWorldThemeUI::kThemes>& MyWorldThemeUI::themeSort() const {
  return Language::code == Language::kKorean ? themeSortKr : themeSortEn;
}

void MyWorldThemeUI::OnStart() {
  for (int i = 0; i < kThemes; ++i) {
    const int32_t v = themeSort()[i];
    const MyWorldType type = v < kOutdoorThemeCount ? MyWorldType::Outdoor : MyWorldType::Indoor;
    // The sort tables number outdoor themes first, so a number from kOutdoorThemeCount up is
    // counted again from 0 among the indoor ones.
    const int32_t index = v < kOutdoorThemeCount ? v : v - kOutdoorThemeCount;
    if (themeButton[i]) themeButton[i]->onClick.Connect(*this, &MyWorldThemeUI::Bt_SelectTheme, type, index);
    // Names go by theme number, not by slot, so that label and button agree: slot 2 holds theme 2,
    // "Campground", in English, but theme 1 in Korean.
    if (themeText[i]) themeText[i]->text = themeName()[v];
  }
}

void MyWorldThemeUI::Bt_SelectTheme(MyWorldType type, int32_t index) {
  MyWorldManager& manager = *MyWorldManager::Inst();
  const bool indoor = type == MyWorldType::Indoor;
  std::string question;
  if (type == manager.MyWorldType) {
    // Until myWorldData is there, no theme counts as the present one, and the player is asked as
    // for a change.
    if (manager.myWorldData && index == manager.myWorldData->themeIndex) {
      return MyWorldController::Inst()->PopUpNotice(indoor ? MESSAGE::MESSAGE_HOME_SAME()
                                                           : MESSAGE::MESSAGE_THEME_SAME());
    }
    question = indoor ? MESSAGE::MESSAGE_HOME_CHANGE() : MESSAGE::MESSAGE_THEME_CHANGE();
  } else {
    question = indoor ? MESSAGE::MESSAGE_CHANGE_TO_HOME() : MESSAGE::MESSAGE_CHANGE_TO_THEME();
  }
  myWorldThemeController->ChangeTheme(type, index, question);
}

void MyWorldThemeUI::Bt_Toggle() {
  const Ref manager = MyWorldManager::Inst();
  // With no manager the player is treated as a visitor.
  if (manager && manager->isMine) return object.SetActive(!object.ActiveSelf());
  MyWorldController::Inst()->PopUpNotice(MESSAGE::MESSAGE_THEME_LOCK());
}

}  // namespace vorn
