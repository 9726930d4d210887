#include "account/discord_login_manager.h"

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/log/log.h"

namespace vorn {

void DiscordLoginManager::OnCreate() {
  AddCommand("DiscordLogin", &DiscordLoginManager::DiscordLogin);
  AddCommand("GetUserInfo", &DiscordLoginManager::GetUserInfo);
}

void DiscordLoginManager::DiscordLogin() {
  OpenAuthorization("/discord", [](const std::string& redirect) {
    return fmt::format("{}/oauth2/authorize?client_id={}&redirect_uri={}&response_type=code&scope=email",
                       buildSettings.discordApi, buildSettings.discordClientId, redirect);
  });
}

void DiscordLoginManager::SocialLogin() { oauth::SendSocialLogin("discord", ToJson(DiscordLoginData{code})); }

void DiscordLoginManager::GetUserAuthToken(Callback<const std::string&> callback) {
  HttpRequest request(HttpMethod::Post, buildSettings.discordApi + "/oauth2/token");
  request.SetForm({{"grant_type", "authorization_code"},
                   {"client_id", buildSettings.discordClientId},
                   {"client_secret", buildSettings.discordClientSecret},
                   {"code", code},
                   {"redirect_uri", RedirectUri()}});
  request.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  Start(oauth::Exchange(std::move(request), {*this, [this, callback](const HttpResponse& reply) {
                                               const auto token = oauth::Read<DiscordToken>(reply);
                                               if (!token) {
                                                 Log::Warning("Discord's token exchange failed: {}", reply.error);
                                                 return ServerManager::Inst()->OnSocialLoginFail();
                                               }
                                               discordToken = *token;
                                               callback(std::string(reply.Text()));
                                             }}));
}

void DiscordLoginManager::GetUserInfo() {
  HttpRequest request(HttpMethod::Get, buildSettings.discordApi + "/users/@me");
  request.SetHeader("Authorization", "Bearer " + discordToken.access_token.value_or(""));
  request.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  Start(oauth::Exchange(std::move(request), {*this, [this](const HttpResponse& reply) {
                                               if (!reply.Ok()) {
                                                 Log::Warning("Discord's user record failed: {}", reply.error);
                                                 return ServerManager::Inst()->OnSocialLoginFail();
                                               }
                                               // A user record carries no secret.
                                               ShowStatus(std::string(reply.Text()));
                                             }}));
}

}  // namespace vorn
