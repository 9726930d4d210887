#pragma once

#include <array>
#include <string>
#include <vector>

#include "account/login_browser.h"
#include "account/my_page_window.h"

namespace vorn {

/// Runs the title: the opening, the login, the signed-in home, and the way from there into a city or a personal world.
class TitleManager : public FormWindow {
 public:
  enum Menu { kOpening, kLogin, kSignUp, kHome, kMenuCount };
  enum Tab { kCitiesTab, kMyPageTab, kMoreWorldsTab };
  static constexpr int kLatestWorldCount = 2;
  static constexpr int kFrameRate = 60;
  static constexpr const char* REMEMBER_KEY = "RememberID";

  int bundleVersionCode = 0;
  /// Shown when the title is created.
  std::vector<Ref<Object>> ANDROID_Object;
  std::array<Ref<Object>, kMenuCount> menuList;
  Ref<Button> titleLoginBtn, titleSignUpBtn;
  Ref<TextField> idInputField, pwdInputField;
  Ref<Button> loginBtn, signUpBtn;
  /// Covers the title while a login is under way.
  Ref<Object> loginLoding;
  /// The part of that cover which only a provider's login shows: it waits for a browser, and can be cancelled.
  Ref<Object> providerWaiting;
  Ref<Toggle> rememberToggle;
  Ref<MyPageWindow> myPageWindow;
  /// These three have an entry for each tab.
  std::vector<Ref<Object>> worldWindow;
  std::vector<Ref<Graphic>> bottomMenuIcon, bottomMenuBackground;
  Ref<Object> updatePopup;
  Ref<Button> updateButton;
  std::vector<std::string> zoneIDList;
  int currentmenu = kOpening;
  /// The personal world that a link asked for, or empty.
  std::string myWorldId;

  // For the home's world cards and the world browser.
  Signal<const MyWorldData&> onMyWorldLoaded;
  /// With its place among the newest, below kLatestWorldCount.
  Signal<int, const MyWorldData&> onLatestWorldLoaded;
  Signal<> onEnterMoreWorld, onExitMoreWorld;

  void ChangeMenu(int index);
  void TitleOpenning();
  void TitleLogin();
  /// The login form, for an account that has just been made.
  void TitleLoginAs(const std::string& email);
  void TitleSignUp() { ChangeMenu(kSignUp); }
  void MobileSignUp() { ChangeMenu(kSignUp); }
  /// For a player who is signed in.
  void ShowHome();

  void MobileLogin();
  void OnSocialLoginStart();
  void OnSocialLoginEnd() { loginLoding->SetActive(false); }
  void OnSocialLogin(bool success);
  void OnSocialLoginFail();
  /// Loads what the home shows.
  void OnLoginned();
  /// Shows `updatePopup` if the back end wants this build updated.
  void VersionCheck();

  /// Enters the city at that place of `zoneIDList`.
  void LoadSpace(int index);
  /// Opens the voxel editor.
  void OpenVoxelEditor();
  void DeepLinkActivated(const std::string& url);
  void EnterMyWorldAfterLogin(const UserModel::UserInfo& userInfo);
  void EnterMyWorldDirect();
  void LoadMyWorld();

  void Bt_BottomMenu(int index);
  void EnterMoreWorld() { onEnterMoreWorld(); }
  void ExitMoreWorld() { onExitMoreWorld(); }

  void ChangeLanguage();
  void OpenUrl(const std::string& url);
  void PlaySfx(int index);
  void ShareUrl(const std::string&) {}
  /// Watches a view on the sign-up page: once it reaches a login page, the view goes and the notice tells of the mail.
  /// Nothing opens the sign-up page in a view, as the form is the game's own.
  Routine CheckURL(Ref<LoginBrowser> webView);

 private:
  void OnCreate() override;
  void OnStart() override;
  void PrepareLogin();
  void FocusLoginForm();
};

}  // namespace vorn
