/*
 * Turns an authorization code from Kakao into a social login, in a chain of callbacks. KakaoLogin
 * opens the authorization page, OnCode trades the code for a token kept in kakaoToken, GetUserInfo
 * reads the user record with it, and SocialLogin passes that on. The record is asked for only
 * after the token has arrived; if either request fails, the chain stops with a warning and
 * OnSocialLoginFail.
 */
#include "account/kakao_login_manager.h"

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/http/url.h"
#include "platform/log/log.h"

namespace vorn {

void KakaoLoginManager::KakaoLogin() {
  OpenAuthorization("/kakao", [](const std::string& redirect) {
    return fmt::format("{}/oauth/authorize?redirect_uri={}&client_id={}&response_type=code", buildSettings.kakaoAuthUrl,
                       redirect, buildSettings.kakaoApiKey);
  });
}

void KakaoLoginManager::OnCode() {
  // The reply's text is ignored, as GetUserAuthToken has by then stored the parsed token where
  // GetUserInfo looks for it.
  GetUserAuthToken({*this, [this](const std::string&) { GetUserInfo(); }});
}

void KakaoLoginManager::GetUserAuthToken(Callback<const std::string&> callback) {
  HttpRequest request(HttpMethod::Post, buildSettings.kakaoAuthUrl + "/oauth/token");
  // OAuth requires this redirect_uri to equal the one the authorization page was given.
  request.SetForm({{"grant_type", "authorization_code"},
                   {"client_id", buildSettings.kakaoApiKey},
                   {"redirect_uri", RedirectUri()},
                   {"code", code},
                   {"client_secret", buildSettings.kakaoSecretKey}});
  Start(oauth::Exchange(std::move(request), {*this, [this, callback](const HttpResponse& reply) {
                                               const auto token = oauth::Read<KakaoToken>(reply);
                                               // A reply that parses but has no access_token counts
                                               // as a failure too, and the callback is then not
                                               // run.
                                               if (!token || !token->access_token) {
                                                 Log::Warning("Kakao's token exchange failed: {}", reply.error);
                                                 return ServerManager::Inst()->OnSocialLoginFail();
                                               }
                                               kakaoToken = *token;
                                               callback(std::string(reply.Text()));
                                             }}));
}

// Needs the token that GetUserAuthToken stores; without one the header goes out as "Bearer " with
// nothing after it.
void KakaoLoginManager::GetUserInfo() {
  HttpRequest request(HttpMethod::Get, buildSettings.kakaoApi + "/v2/user/me");
  request.SetHeader("Authorization", "Bearer " + kakaoToken.access_token.value_or(""));
  request.SetHeader("Content-Type", "application/x-www-form-urlencoded;charset=utf-8");
  Start(oauth::Exchange(std::move(request), {*this, [this](const HttpResponse& reply) {
                                               const auto user = oauth::Read<KakaoUserInfo>(reply);
                                               if (!user) {
                                                 Log::Warning("Kakao's user record failed: {}", reply.error);
                                                 return ServerManager::Inst()->OnSocialLoginFail();
                                               }
                                               // Dumped from the parsed record, so the log and the
                                               // status line show KakaoUserInfo's members and not
                                               // the whole reply.
                                               const std::string shown = DumpJson(*user);
                                               Log::Info("{}", shown);
                                               ShowStatus(shown);
                                               SocialLogin(*user);
                                             }}));
}

void KakaoLoginManager::SocialLogin(const KakaoUserInfo& user) { oauth::SendSocialLogin("kakaotalk", ToJson(user)); }

}  // namespace vorn
