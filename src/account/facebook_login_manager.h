#pragma once

#include "account/facebook_auth.h"
#include "account/login_browser.h"

namespace vorn {

/// Signs in with Facebook: its login dialog in the browser, the answer back through the loopback listener as a link,
/// and the user's id, name and e-mail, not the token, to the back end.
class FacebookLoginManager : public Component {
 public:
  struct FacebookLoginData {
    std::optional<std::string> id, name, email;
    JSON_FIELDS(id, name, email)
  };

  /// A browser for Facebook's dialog, whose answer `owner` hands on as the link that a phone would have been given.
  /// Empty when no browser can be opened.
  static std::optional<quillfen::FacebookAuth::Dialog> OpenDialog(Component& owner);

  /// The button's action.
  void FacebookLogin();
  void AuthCallback(bool success, const std::optional<std::string>& error,
                    const std::optional<quillfen::UserInfo>& userInfo);

 private:
  void OnCreate() override { AddCommand("FacebookLogin", &FacebookLoginManager::FacebookLogin); }
  void OnStart() override;
};

}  // namespace vorn
