#pragma once

#include "account/google_sign_in.h"
#include "platform/json/record.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Signs in with Google's own sign-in, and sends the id token with the e-mail, name and id to the back end.
class GoogleLoginManager : public Component {
 public:
  struct GoogleLoginDataFormat {
    std::optional<std::string> idToken, email, name, id;
    JSON_FIELDS(idToken, email, name, id)
  };

  /// The status line, which may be missing.
  Ref<Label> log;
  GoogleSignIn::Configuration configuration;

  void Btn_Login() { GPGSLogin(); }
  void GPGSLogin();
  void OnAuthenticationFinished(const GoogleSignIn::Result& result);
  void SocialLogin(const GoogleSignIn::User& user);

 private:
  void OnCreate() override;
  void ShowStatus(const std::string& status);

  Ref<GoogleSignIn> service;
};

}  // namespace vorn
