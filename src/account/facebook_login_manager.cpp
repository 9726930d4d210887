#include "account/facebook_login_manager.h"

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/device/links.h"
#include "platform/log/log.h"

namespace vorn {

void FacebookLoginManager::OnStart() {
  quillfen::FacebookAuth::Listen();
  quillfen::FacebookAuth::SetCallback({*this, &FacebookLoginManager::AuthCallback});
}

void FacebookLoginManager::FacebookLogin() {
  const Ref<LoginBrowser> view = LoginBrowser::Open(object);
  if (!view) return ServerManager::Inst()->OnSocialLoginFail();
  // The listener hands the answer on as the link that a phone would have been given.
  view->onPageProgressChanged.Connect(*this, [view](const std::string& url) {
    Links::onLink(url);
    view->object.Destroy();
  });
  quillfen::FacebookAuth::Auth(buildSettings.facebookAppId,
                               {.redirectUri = view->RedirectAddress("/facebook"),
                                .open = [view](const std::string& address) { view->Load(address); }},
                               {*this, &FacebookLoginManager::AuthCallback});
}

void FacebookLoginManager::AuthCallback(bool success, const std::optional<std::string>& error,
                                        const std::optional<quillfen::UserInfo>& userInfo) {
  Log::Info("AuthCallBack");
  if (!success || !userInfo) {
    Log::Warning("Facebook's sign-in failed: {}", error.value_or(""));
    return ServerManager::Inst()->OnSocialLoginFail();
  }
  oauth::SendSocialLogin(
      "facebook", ToJson(FacebookLoginData{.id = userInfo->id, .name = userInfo->name, .email = userInfo->email}));
}

}  // namespace vorn
