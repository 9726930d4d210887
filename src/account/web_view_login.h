#pragma once

#include <string>

#include "account/login_browser.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// What the logins that watch a web view share: the provider's page opens with a fresh `state`, and the address that
/// the view is sent back to yields the authorization code.
class WebViewLogin : public Component {
 public:
  /// The status line, which may be missing. It never shows a code, a token or a secret.
  Ref<Label> text;
  Ref<LoginBrowser> webView;
  /// The authorization code of the current attempt.
  std::string code;

  /// Takes the code from `url` when it is the redirect of this attempt, with this attempt's `state` and a code. Any
  /// other address ends the attempt's hope for now: OnSocialLogin(false), and the view stays.
  void CheckLogin(const std::string& url);

 protected:
  /// Opens a view on the address that `address` makes of the redirect, followed by this attempt's `state`.
  /// `path` is where on loopback the view comes back.
  void OpenAuthorization(std::string_view path, const std::function<std::string(const std::string&)>& address);
  /// The next step once `code` is known.
  virtual void OnCode() = 0;
  void ShowStatus(const std::string& status);
  /// As the view was opened.
  const std::string& RedirectUri() const { return redirectUri; }

 private:
  std::string redirectUri;
  std::string state;
};

}  // namespace vorn
