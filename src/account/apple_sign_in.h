#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/login_browser.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// Sign in with Apple as a desktop has it: Apple's page in the browser, which posts its answer back to loopback. The
/// answers wait for Update, which hands them to the handlers in the caller's frame.
class AppleSignIn : public Component {
 public:
  enum LoginOptions { kNone = 0, kIncludeFullName = 1, kIncludeEmail = 2 };
  enum class AuthorizationErrorCode { Unknown = 1000, Canceled = 1001, InvalidResponse = 1002, Failed = 1004 };

  struct Credential {
    std::string user;
    std::optional<std::string> state;
    std::vector<std::string> authorizedScopes;
    std::optional<Bytes> identityToken, authorizationCode;
    std::optional<std::string> email, fullName;
  };
  struct Error {
    AuthorizationErrorCode code = AuthorizationErrorCode::Unknown;
    std::string text;
  };

  /// Where Apple's sign-in can be offered: here, where the game has a service id at Apple.
  static bool IsCurrentPlatformSupported();

  /// Delivers what has arrived.
  void Update();
  /// Apple tells a desktop of no revocation, so this handler is kept and never called here.
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> revoked);
  void LoginWithAppleId(int options, std::optional<std::string> nonce, std::optional<std::string> state,
                        std::function<void(const Credential&)> success, std::function<void(const Error&)> failure);

 private:
  void OnReply(const std::string& url);
  void Deliver(std::function<void()> answer);

  Ref<LoginBrowser> view;
  std::string redirect, ownState;
  std::optional<std::string> callerState;
  std::function<void(const Credential&)> onSuccess;
  std::function<void(const Error&)> onFailure;
  std::function<void(const std::string&)> onRevoked;
  std::deque<std::function<void()>> answers;
};

}  // namespace vorn
