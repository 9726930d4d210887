#pragma once

#include "account/web_view_login.h"
#include "platform/json/record.h"

namespace vorn {

/// Signs in with Discord: the authorization code from Discord's page goes to the back end, which redeems it.
class DiscordLoginManager : public WebViewLogin {
 public:
  struct DiscordToken {
    std::optional<std::string> access_token, token_type, refresh_token, expires_in, scope, refresh_token_expires_in;
    JSON_FIELDS(access_token, token_type, refresh_token, expires_in, scope, refresh_token_expires_in)
  };
  struct DiscordLoginData {
    std::string code;
    JSON_FIELDS(code)
  };

  DiscordToken discordToken;

  /// The button's action.
  void DiscordLogin();
  void SocialLogin();
  /// A token exchange on the device, which no login makes; it needs the client secret.
  void GetUserAuthToken(Callback<const std::string&> callback);
  /// Shows Discord's record of the user, once GetUserAuthToken has a token.
  void GetUserInfo();

 private:
  void OnCreate() override;
  void OnCode() override { SocialLogin(); }
};

}  // namespace vorn
