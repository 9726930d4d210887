/*
 * Takes the player into a zone: at the start it gives the stored zone's id to the map loader,
 * shows the loading view and switches its own object off. The other methods run a menu flow, in
 * which a login is answered by a callback, leads to the menu of zones, and a choice there goes
 * through the same Enter. That flow needs the widget references, `menuList` and `zoneIDList` to be
 * filled from outside.
 */
#include "scenes/city/login_view.h"

#include "backend/server_manager.h"
#include "core/setting_keys.h"
#include "core/yielder.h"
#include "map/map_loader.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/storage/local_settings.h"
#include "ui/hud/hud_root.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kOpeningDelay = 2;
const Localized MESSAGE_ERROR_ACCOUNT{.ko = "계정정보가 틀렸습니다.", .en = "Account information is incorrect."};
const Localized MESSAGE_ERROR_SNSLOGIN{.ko = "오류가 발생하였습니다.", .en = "An error has occurred."};

}  // namespace

void MobileLoginViewController::OnStart() { Enter(LocalSettings::GetText(setting::kCurrentZone)); }

void MobileLoginViewController::Enter(const std::string& zoneId) {
  MapLoader::Inst()->LoadMap(zoneId);
  UI2DVisibilityController::Inst()->StartMobileLoading();
  object.SetActive(false);
}

// The old menu is hidden first, because the second line overwrites `currentmenu`. Choosing the
// current menu again leaves it shown. `at` throws for an index that has no entry.
void MobileLoginViewController::ChangeMenu(int index) {
  menuList.at(currentmenu)->SetActive(false);
  menuList.at(currentmenu = index)->SetActive(true);
}

void MobileLoginViewController::TitleOpening() {
  ChangeMenu(kOpening);
  // Each button has a routine of its own, so the three fade in side by side and not in turn.
  for (const Ref<Button>& button : {titleLoginBtn, titleSignUpBtn, titleLanguageBtn}) Start(FadeIn(button));
}

// The button is taken by value because the routine goes on after its caller has returned;
// `graphics` and `setAlpha` live in the routine's frame for the same reason.
Routine MobileLoginViewController::FadeIn(Ref<Button> button) {
  const auto graphics = button->object.GetAllInChildren<Graphic>();
  const auto setAlpha = [&](float alpha) {
    for (Graphic* graphic : graphics) graphic->color.a = alpha;
  };
  button->interactable = false;
  button->face->color = kWhite;
  setAlpha(0);
  co_await Yielder::Get(kOpeningDelay);
  // Adds the frame's time, so the fade lasts about a second at any frame rate. The clamp makes the
  // last step exactly 1, as in 0.98 + 0.03, which ends the loop with the button fully opaque.
  for (float alpha = 0; alpha < 1; co_await NextFrame()) setAlpha(alpha = Clamp01(alpha + Time::Delta()));
  button->interactable = true;
}

void MobileLoginViewController::TitleSignUp() { OpenUrl(buildSettings.siteUrl + "/signup"); }

void MobileLoginViewController::MobileLogin() {
  OnSocialLoginStart();
  // The email is copied now, since the field may hold something else by the time the server
  // answers.
  const auto answer = [this, email = idInputField->Text()](bool success) {
    // Both outcomes end in OnSocialLoginEnd, here by way of Refuse, so the cover that was shown
    // above is taken away again.
    if (!success) return Refuse(MESSAGE_ERROR_ACCOUNT.Get());
    LocalSettings::SetText(setting::kRememberedEmail, email);
    OnSocialLogin(true);
  };
  ServerManager::Inst()->LoginQuelMarin(idInputField->Text(), pwdInputField->Text(), {*this, answer});
}

// Without success it only removes the cover; the notice comes from OnSocialLoginFail. The menu of
// zones does not wait for the user's name, which is filled in when it arrives.
void MobileLoginViewController::OnSocialLogin(bool success) {
  if (success) {
    ServerManager::Inst()->GetUserInfo({*this, [](const UserModel::UserInfo& user) {
                                          UI2DVisibilityController::Inst()->SetPlayerName(user.username);
                                        }});
    UI2DVisibilityController::Inst()->SetPlayerCoin();
    ChangeMenu(kZones);
  }
  OnSocialLoginEnd();
}

void MobileLoginViewController::OnSocialLoginFail() { Refuse(MESSAGE_ERROR_SNSLOGIN.Get()); }

void MobileLoginViewController::Refuse(const std::string& notice) {
  noticePopupText->text = notice;
  noticePopup->SetActive(true);
  UIManager::Inst()->playEffectclip(kCueQuestion);
  OnSocialLoginEnd();
}

// `index` is a place in `zoneIDList`, bound to the button here and looked up only when it is
// pressed.
void MobileLoginViewController::AddListenerLoadMap(Button& button, int index) {
  button.onClick.Connect(*this, &MobileLoginViewController::SelectMap, index);
}

void MobileLoginViewController::SelectMap(int index) {
  // LoadMap reads this field, so it must be set first.
  currentSelectedMap = index;
  LoadMap();
}

void MobileLoginViewController::VersionCheck() {
  Log::Info("VersionCheck:{}", bundleVersionCode);
  ServerManager::Inst()->GetServerVersion({*this, [this](const VersionInfo& newest) {
                                             // Build 12 passes if the server names 12 or less. If
                                             // it names 13, the popup appears only when the update
                                             // flag is set as well.
                                             if (bundleVersionCode >= newest.AndroidVersion) return;
                                             if (!newest.AndroidVersionUpdate) return;
                                             updatePopup->SetActive(true);
                                             UIManager::Inst()->playEffectclip(kCueFailure);
                                           }});
}

void MobileLoginViewController::OpenUrl(const std::string& url) { Device::OpenUrl(url); }

}  // namespace vorn
