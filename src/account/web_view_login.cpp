#include "account/web_view_login.h"

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "platform/log/log.h"

namespace vorn {

void WebViewLogin::OpenAuthorization(std::string_view path,
                                     const std::function<std::string(const std::string&)>& address) {
  webView = LoginBrowser::Open(object);
  if (!webView) return ServerManager::Inst()->OnSocialLogin(false);
  redirectUri = webView->RedirectAddress(path);
  state = oauth::NewState();
  webView->onPageProgressChanged.Connect(*this, [this](const std::string& url) {
    ShowStatus("OnPageProgressChanged," + oauth::WithoutQuery(url));
    if (oauth::RedirectFields(url, redirectUri)) CheckLogin(url);
  });
  webView->onShouldClose.Connect(*this, [this](const std::string& url) {
    // The view goes with this close, so whatever it reached is the last word.
    webView = nullptr;
    CheckLogin(url);
  });
  webView->Load(address(redirectUri) + "&state=" + state);
}

void WebViewLogin::CheckLogin(const std::string& url) {
  const auto fields = oauth::RedirectFields(url, redirectUri);
  const auto found = fields ? oauth::Field(*fields, "code") : std::nullopt;
  // A reply for another attempt, or one forged by a page, carries another state.
  if (!found || found->empty() || oauth::Field(*fields, "state") != state) {
    return ServerManager::Inst()->OnSocialLogin(false);
  }
  code = *found;
  // Spent: a later address of this view must not redeem it again.
  state.clear();
  OnCode();
  if (webView) webView->object.DestroyNow();
}

void WebViewLogin::ShowStatus(const std::string& status) {
  Log::Info("{}", status);
  if (text) text->text = status;
}

}  // namespace vorn
