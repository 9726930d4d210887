#pragma once

#include "account/apple_sign_in.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Signs in with Apple and sends the identity token to the back end.
class AppleLoginManager : public Component {
 public:
  static constexpr const char* AppleUserIdKey = "AppleUserId";

  /// The status line, which may be missing.
  Ref<Label> log;
  /// Of the last sign-in that brought one.
  std::optional<std::string> id_token;

  /// The button's action.
  void login();
  void SocialLogin();
  /// Signs nothing out: Apple keeps the session, and so does the game.
  void LogOut();

 private:
  void OnCreate() override { AddCommand("login", &AppleLoginManager::login); }
  void OnStart() override;
  void OnFrame() override;
  void InitializeLogin();
  void OnSignedIn(const AppleSignIn::Credential& credential);
  void OnFailed(const AppleSignIn::Error& error);

  Ref<AppleSignIn> _appleAuthManager;
};

}  // namespace vorn
