/*
 * Tries Kakao's authorization endpoints with test settings from the build and writes the outcomes
 * to the log. OnCreate copies the settings into the fields that both requests read; OnStart sends
 * the authorization request, while the token request waits for its command. On failure both log
 * the error and leave their callback uncalled.
 */
#include "account/kakao_manager.h"

#include "account/oauth.h"
#include "core/build_settings.h"
#include "platform/http/url.h"
#include "platform/log/log.h"

namespace vorn {

void KakaoManager::OnCreate() {
  authUrl = buildSettings.kakaoTestAuthUrl;
  apiKey = buildSettings.kakaoTestApiKey;
  redirectUri = buildSettings.kakaoTestRedirectUri;
  code = buildSettings.kakaoTestCode;
  AddCommand("GetUserAuthToken", [this] {
    GetUserAuthToken({*this, [](const std::string&) { Log::Info("The harness's code was redeemed"); }});
  });
}

void KakaoManager::OnStart() {
  GetoAuthToken({*this, [](const std::string& host) { Log::Info("{}", host); }});
}

void KakaoManager::GetoAuthToken(Callback<const std::string&> callback) {
  // The base ends in "/", which the address's own "/" would double.
  const std::string_view base = std::string_view(authUrl).substr(0, authUrl.find_last_not_of('/') + 1);
  // For a base of "host/" the last character other than "/" is at 3, so 3 + 1 = 4 characters,
  // "host", are kept. An empty base stays empty, because npos + 1 wraps to 0.
  HttpRequest request(HttpMethod::Get, fmt::format("{}/oauth/authorize?redirect_uri={}&client_id={}&response_type=code",
                                                   base, redirectUri, apiKey));
  // Following the redirects makes reply.url the address where they ended, and the callback gets
  // that address's host.
  request.SetFollowRedirects(true);
  Start(oauth::Exchange(std::move(request), {*this, [callback](const HttpResponse& reply) {
                                               if (!reply.Ok()) return Log::Warning("{}", reply.error);
                                               // Where it ended carries the code in its query, so only the way there
                                               // is logged.
                                               const std::string& reached = reply.url;
                                               Log::Info("{}", reply.Text());
                                               Log::Info("{}", oauth::WithoutQuery(reached));
                                               const auto url = Url::Parse(reached);
                                               // An address that cannot be parsed still reaches the
                                               // callback, as an empty host.
                                               callback(url ? url->host : "");
                                             }}));
}

void KakaoManager::GetUserAuthToken(Callback<const std::string&> callback) {
  // No "/" is added here, since authUrl ends with one.
  HttpRequest request(HttpMethod::Post, authUrl + "oauth/token");
  request.SetForm(
      {{"grant_type", "authorization_code"}, {"redirect_uri", redirectUri}, {"code", code}, {"client_id", apiKey}});
  Start(oauth::Exchange(std::move(request), {*this, [callback](const HttpResponse& reply) {
                                               if (!reply.Ok()) return Log::Warning("{}", reply.error);
                                               callback(std::string(reply.Text()));
                                             }}));
}

}  // namespace vorn
