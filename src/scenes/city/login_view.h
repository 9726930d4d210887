#pragma once

#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "platform/widgets/text_field.h"

namespace vorn {

/// The way into the city: at the start it loads the zone that the title chose, and hides itself.
/// It can also sign a player in and offer the zones, for a scene that gives it those menus and disables it.
class MobileLoginViewController : public Component {
 public:
  enum Menu { kOpening, kLogin, kSignUp, kZones };

  int bundleVersionCode = 0;
  std::vector<Ref<Object>> menuList;
  Ref<Button> titleLoginBtn, titleSignUpBtn, titleLanguageBtn;
  Ref<TextField> idInputField, pwdInputField;
  /// Covers the view while a login is under way.
  Ref<Object> loginLoding;
  Ref<Object> noticePopup, updatePopup;
  Ref<Label> noticePopupText;
  std::vector<std::string> zoneIDList;
  int currentSelectedMap = 0;
  int currentmenu = kOpening;

  void ChangeMenu(int index);
  /// The opening menu, whose buttons fade in after two seconds.
  void TitleOpening();
  void TitleLogin() { ChangeMenu(kLogin); }
  /// These two open the web site's page.
  void TitleSignUp();
  void MobileSignUp() { TitleSignUp(); }

  void MobileLogin();
  void OnSocialLoginStart() { loginLoding->SetActive(true); }
  void OnSocialLoginEnd() { loginLoding->SetActive(false); }
  void OnSocialLogin(bool success);
  void OnSocialLoginFail();

  void AddListenerLoadMap(Button& button, int index);
  void SelectMap(int index);
  void LoadMap() { Enter(zoneIDList.at(currentSelectedMap)); }

  /// Shows `updatePopup` if this build is too old to go on.
  void VersionCheck();
  void OpenUrl(const std::string& url);

 private:
  void OnStart() override;
  void Enter(const std::string& zoneId);
  void Refuse(const std::string& notice);
  Routine FadeIn(Ref<Button> button);
};

}  // namespace vorn
