#pragma once

#include <array>

#include "personal_world/my_world_theme.h"
#include "platform/widgets/button.h"

namespace vorn {

/// The owner's picker of the four themes. The indoor one comes first, then the outdoor ones in the order of the
/// language; the labels are written once, when the panel is first shown.
class MyWorldThemeUI : public Component {
 public:
  static constexpr int kThemes = 4;

  Ref<MyWorldThemeController> myWorldThemeController;
  std::array<Ref<Button>, kThemes> themeButton;
  std::array<Ref<Label>, kThemes> themeText;
  std::array<std::string, kThemes> themeNameKr{"놀이동산", "로데오 거리", "캠핑장", "타운하우스"};
  std::array<std::string, kThemes> themeNameEn{"Amusement Park", "City Street", "Campground", "Townhouse"};
  std::array<int32_t, kThemes> themeSortKr{3, 0, 1, 2};
  std::array<int32_t, kThemes> themeSortEn{3, 0, 2, 1};

  const std::array<std::string, kThemes>& themeName() const;
  const std::array<int32_t, kThemes>& themeSort() const;

  void Bt_SelectTheme(MyWorldType type, int32_t index);
  /// For the owner; a visitor is told that the theme is locked.
  void Bt_Toggle();
  void Bt_Exit() { object.SetActive(false); }

 private:
  // A hidden panel starts nothing: the set-up waits until it is first shown.
  void OnStart() override;
};

}  // namespace vorn
