#pragma once

#include "account/web_view_login.h"
#include "platform/json/record.h"

namespace vorn {

struct KakaoUserInfoProperties {
  std::optional<std::string> nickname, profile_image, thumbnail_image;
  JSON_FIELDS(nickname, profile_image, thumbnail_image)
};

struct KakaoUserInfoAccountProfile {
  std::optional<std::string> nickname, thumbnail_image_url, profile_image_url;
  bool is_default_image = false;
  JSON_FIELDS(nickname, thumbnail_image_url, profile_image_url, is_default_image)
};

struct KakaoUserInfoAccount {
  bool profile_needs_agreement = false;
  KakaoUserInfoAccountProfile profile;
  bool has_email = false, email_needs_agreement = false, is_email_valid = false, is_email_verified = false;
  std::optional<std::string> email;
  JSON_FIELDS(profile_needs_agreement, profile, has_email, email_needs_agreement, is_email_valid, is_email_verified,
              email)
};

/// Kakao's record of a user, with the members that the back end is sent and no others. The id, a number at Kakao,
/// is kept as its digits.
struct KakaoUserInfo {
  std::optional<std::string> id, connected_at;
  KakaoUserInfoProperties properties;
  KakaoUserInfoAccount kakao_account;
  JSON_FIELDS(id, connected_at, properties, kakao_account)
};

/// Signs in with Kakao: the code from Kakao's page is redeemed on the device, and the user record that the token
/// reads goes to the back end. The token is used for that one request.
class KakaoLoginManager : public WebViewLogin {
 public:
  struct KakaoToken {
    std::optional<std::string> access_token, token_type, refresh_token, expires_in, scope, refresh_token_expires_in;
    JSON_FIELDS(access_token, token_type, refresh_token, expires_in, scope, refresh_token_expires_in)
  };

  KakaoToken kakaoToken;

  /// The button's action.
  void KakaoLogin();
  void GetUserAuthToken(Callback<const std::string&> callback);
  void GetUserInfo();
  void SocialLogin(const KakaoUserInfo& user);

 private:
  void OnCreate() override { AddCommand("KakaoLogin", &KakaoLoginManager::KakaoLogin); }
  void OnCode() override;
};

}  // namespace vorn
