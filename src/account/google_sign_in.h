#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/login_browser.h"

namespace vorn {

/// Google's sign-in as a desktop has it: Google's page in the browser, and the code that comes back, with its PKCE
/// verifier, redeemed for an id token.
class GoogleSignIn : public Component {
 public:
  struct Configuration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
  };
  struct SignInError {
    std::string status;
    std::string message;
  };
  struct User {
    std::optional<std::string> idToken, email, displayName, userId;
  };
  /// Exactly one of the three ends.
  struct Result {
    bool isFaulted = false;
    bool isCanceled = false;
    std::vector<SignInError> errors;
    /// What went wrong when there are no errors.
    std::string errorText;
    User user;
  };

  Configuration configuration;

  /// Ends in a later frame. A sign-in under way is dropped.
  void SignIn(Callback<const Result&> finished);

 private:
  void OnReply(const std::string& url);
  void Finish(Result result);

  Ref<LoginBrowser> view;
  std::string redirect, state, verifier;
  std::optional<Callback<const Result&>> pending;
};

}  // namespace vorn
