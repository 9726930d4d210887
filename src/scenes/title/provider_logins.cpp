/*
 * Gives each outside login an object of its own and ties it to its button. BuildProviderLogins
 * makes one parent object and calls Bind once per provider; a click then reaches both the title's
 * OnSocialLoginStart and the provider's start method, and Cancel ends the wait.
 */
#include "scenes/title/provider_logins.h"

#include "account/apple_login_manager.h"
#include "account/discord_login_manager.h"
#include "account/facebook_login_manager.h"
#include "account/google_login_manager.h"
#include "account/kakao_login_manager.h"

namespace vorn {
namespace {

// Login is deduced from the method pointer, so the start method must be declared in the login
// class itself: with an inherited one, this would add the base class.
template <class Login>
void Bind(Button& button, TitleManager& title, Object& holder, const char* name, void (Login::*start)()) {
  auto& login = Object::Create(name, &holder).template Add<Login>();
  button.onClick.Connect(title, &TitleManager::OnSocialLoginStart);
  button.onClick.Connect(login, start);
}

}  // namespace

void BuildProviderLogins(TitleManager& title, const ProviderButtons& buttons) {
  Object& logins = Object::Create("Provider logins");
  Bind(buttons.apple, title, logins, "AppleLoginManager", &AppleLoginManager::login);
  Bind(buttons.discord, title, logins, "DiscordLoginManager", &DiscordLoginManager::DiscordLogin);
  Bind(buttons.facebook, title, logins, "FacebookLoginManager", &FacebookLoginManager::FacebookLogin);
  Bind(buttons.google, title, logins, "GoogleLoginManager", &GoogleLoginManager::Btn_Login);
  Bind(buttons.kakao, title, logins, "KakaoLoginManager", &KakaoLoginManager::KakaoLogin);
  // A browser tells nobody that it was closed, so the player says so here.
  buttons.cancel.onClick.Connect(title, [&title] {
    LoginBrowser::CloseCurrent();
    title.OnSocialLoginEnd();
  });
}

}  // namespace vorn
