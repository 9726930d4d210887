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

std::optional<quillfen::FacebookAuth::Dialog> FacebookLoginManager::OpenDialog(Component& owner) {
  const Ref<LoginBrowser> view = LoginBrowser::Open(owner.object);
  if (!view) return std::nullopt;
  view->onPageProgressChanged.Connect(owner, [view](const std::string& url) {
    Links::onLink(url);
    view->object.Destroy();
  });
  return quillfen::FacebookAuth::Dialog{.redirectUri = view->RedirectAddress("/facebook"),
                                        .open = [view](const std::string& address) { view->Load(address); }};
}

void FacebookLoginManager::FacebookLogin() {
  const auto dialog = OpenDialog(*this);
  if (!dialog) return ServerManager::Inst()->OnSocialLoginFail();
  quillfen::FacebookAuth::Auth(buildSettings.facebookAppId, *dialog, {*this, &FacebookLoginManager::AuthCallback});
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
