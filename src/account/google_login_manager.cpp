#include "account/google_login_manager.h"

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/log/log.h"

namespace vorn {

void GoogleLoginManager::OnCreate() {
  configuration = {.webClientId = buildSettings.googleClientId, .requestEmail = true, .requestIdToken = true};
  service = object.Add<GoogleSignIn>();
  AddCommand("Btn_Login", &GoogleLoginManager::Btn_Login);
}

void GoogleLoginManager::GPGSLogin() {
  service->configuration = configuration;
  service->configuration.useGameSignIn = false;
  service->configuration.requestIdToken = true;
  service->configuration.requestEmail = true;
  ShowStatus("Calling SignIn");
  service->SignIn({*this, &GoogleLoginManager::OnAuthenticationFinished});
}

void GoogleLoginManager::OnAuthenticationFinished(const GoogleSignIn::Result& result) {
  Log::Info("OnAuthenticationFinished: {}", result.isFaulted ? "True" : "False");
  if (result.isFaulted) {
    ShowStatus(result.errors.empty()
                   ? "Got Unexpected Exception?!?" + result.errorText
                   : "Got Error: " + result.errors.front().status + " " + result.errors.front().message);
    return ServerManager::Inst()->OnSocialLoginFail();
  }
  if (result.isCanceled) {
    ShowStatus("Canceled");
    return ServerManager::Inst()->OnSocialLoginFail();
  }
  const GoogleSignIn::User& user = result.user;
  ShowStatus(fmt::format("Success: {}, {}, {}", user.displayName.value_or(""), user.userId.value_or(""),
                         user.email.value_or("")));
  SocialLogin(user);
}

void GoogleLoginManager::SocialLogin(const GoogleSignIn::User& user) {
  oauth::SendSocialLogin(
      "googleMobile", ToJson(GoogleLoginDataFormat{
                          .idToken = user.idToken, .email = user.email, .name = user.displayName, .id = user.userId}));
}

void GoogleLoginManager::ShowStatus(const std::string& status) {
  Log::Info("{}", status);
  if (log) log->text = status;
}

}  // namespace vorn
