#include "account/uni_login_manager.h"

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/log/log.h"

namespace vorn {

void UniLoginManager::OnCreate() {
  if (dormant) return object.DestroyNow();
  AddCommand("Btn_Login", &UniLoginManager::Btn_Login);
}

void UniLoginManager::GetCode() {
  // A browser chooses its own user agent; the one that a web view would have been given is only logged.
  Log::Info("User agent: {}", kUserAgent);
  OpenAuthorization("/google-web", [](const std::string& redirect) {
    return fmt::format(
        "{}/o/oauth2/v2/auth?client_id={}&redirect_uri={}"
        "&scope=email%20profile%20openid&openid.realm&response_type=code&include_granted_scopes=true",
        buildSettings.googleAuthUrl, buildSettings.googleClientId, redirect);
  });
}

void UniLoginManager::OnCode() {
  GetUserAuthToken({*this, [this](const std::string&) { GetUserInfo(); }});
}

void UniLoginManager::GetUserAuthToken(Callback<const std::string&> callback) {
  HttpRequest request(HttpMethod::Post, buildSettings.googleTokenUrl);
  request.SetForm({{"client_id", buildSettings.googleClientId},
                   {"client_secret", buildSettings.googleClientSecret},
                   {"grant_type", "authorization_code"},
                   {"redirect_uri", RedirectUri()},
                   {"code", code}});
  Start(oauth::Exchange(std::move(request), {*this, [this, callback](const HttpResponse& reply) {
                                               const auto token = oauth::Read<GoogleToken>(reply);
                                               if (!token || !token->access_token) {
                                                 Log::Warning("Fail to GetUserAuthToken {}", reply.error);
                                                 return ServerManager::Inst()->OnSocialLoginFail();
                                               }
                                               googleToken = *token;
                                               callback(std::string(reply.Text()));
                                             }}));
}

void UniLoginManager::GetUserInfo() {
  const std::string address =
      buildSettings.googleApi + "/oauth2/v2/userinfo?access_token=" + googleToken.access_token.value_or("");
  Start(oauth::Exchange(HttpRequest(HttpMethod::Get, address), {*this, [this](const HttpResponse& reply) {
                                                                  const auto user = oauth::Read<GoogleUserInfo>(reply);
                                                                  if (!user) {
                                                                    Log::Warning("Fail to GetUserInfo {}", reply.error);
                                                                    return ServerManager::Inst()->OnSocialLoginFail();
                                                                  }
                                                                  userInfo = *user;
                                                                  const std::string shown = DumpJson(userInfo);
                                                                  Log::Info("{}", shown);
                                                                  ShowStatus(shown);
                                                                  SocialLogin();
                                                                }}));
}

void UniLoginManager::SocialLogin() {
  oauth::SendSocialLogin(
      "googleMobile",
      ToJson(GoogleLoginDataFormat{
          .idToken = googleToken.id_token, .email = userInfo.email, .name = userInfo.name, .id = userInfo.id}));
}

}  // namespace vorn
