#pragma once

#include <optional>
#include <string>

#include "platform/http/loopback_listener.h"
#include "platform/scene/component.h"

namespace vorn {

/// A login's web view, as a desktop has it: the system browser shows the provider's page, and a listener on loopback
/// takes the redirect back. A headless run has no browser, so it follows the redirects itself, and posts the form of a
/// page that would post itself. One view is open at a time in the whole game; opening one closes the last.
///
///     LoginBrowser& view = LoginBrowser::Open(object);
///     view.onPageProgressChanged.Connect(*this, &MyLogin::CheckLogin);
///     view.Load(address + "&redirect_uri=" + view.RedirectAddress("/mine"));
class LoginBrowser : public Component {
 public:
  /// The view that is open, if any.
  static inline Ref<LoginBrowser> current;

  /// Raised with each address that reaches the listener, whole; a posted form comes as its query.
  Signal<const std::string&> onPageProgressChanged;
  /// The player closed the view, with the address it was on. The view is destroyed afterwards.
  Signal<const std::string&> onShouldClose;

  /// A view on a new child of `parent`. Empty when no port on loopback can be had.
  static Ref<LoginBrowser> Open(Object& parent);
  /// Closes the open view as the player would, if there is one.
  static void CloseCurrent();

  /// Where the browser is to come back: the listener's origin and `path`, which begins with "/".
  std::string RedirectAddress(std::string_view path) const;
  /// Shows the page in the browser.
  void Load(const std::string& address);
  /// The last address that reached the listener; empty before one did.
  const std::string& CurrentUrl() const { return currentUrl; }
  /// As the player's close: raises onShouldClose, then destroys the view.
  void Close();

 private:
  void OnFrame() override;
  void OnDestroy() override;
  Routine Follow(std::string address);

  std::optional<LoopbackListener> listener;
  std::string currentUrl;
};

}  // namespace vorn
