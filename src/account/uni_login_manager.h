#pragma once

#include "account/web_view_login.h"
#include "platform/json/record.h"

namespace vorn {

/// A second way to sign in with Google, through Google's page in a web view, with the token exchange on the device.
/// It is dormant: it removes its object when it wakes, unless `dormant` is cleared first.
class UniLoginManager : public WebViewLogin {
 public:
  struct GoogleToken {
    std::optional<std::string> access_token, expires_in, scope, token_type, id_token;
    JSON_FIELDS(access_token, expires_in, scope, token_type, id_token)
  };
  struct GoogleUserInfo {
    std::optional<std::string> id, email;
    bool verified_email = false;
    std::optional<std::string> name, given_name, family_name, picture, locale;
    JSON_FIELDS(id, email, verified_email, name, given_name, family_name, picture, locale)
  };
  struct GoogleLoginDataFormat {
    std::optional<std::string> idToken, email, name, id;
    JSON_FIELDS(idToken, email, name, id)
  };

  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Linux; Android 9; SM-G950N) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 "
      "Chrome/88.0.4324.93 Mobile Safari/537.36";

  bool dormant = true;
  GoogleToken googleToken;
  GoogleUserInfo userInfo;

  void Btn_Login() { GetCode(); }
  void GetCode();
  void GetUserAuthToken(Callback<const std::string&> callback);
  void GetUserInfo();
  void SocialLogin();

 private:
  void OnCreate() override;
  void OnCode() override;
};

}  // namespace vorn
