#include "account/facebook_sample.h"

#include <mutex>

#include "account/facebook_login_manager.h"
#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace vorn::quillfen {

struct Example::Pending {
  std::mutex lock;
  std::string lines;
};

void Example::OnCreate() {
  AddCommand("SignIn", &Example::SignIn);
  AddCommand("Navigate", &Example::Navigate);
}

void Example::OnStart() {
  pending = std::make_shared<Pending>();
  listener = vorn::Log::AddListener([pending = pending](LogLevel, std::string_view line) {
    std::scoped_lock guard(pending->lock);
    pending->lines.append(line).append("\n");
  });
}

void Example::OnFrame() {
  // A label that grew with every line of a long run would soon be unreadable and dear to draw; the latest lines are
  // the ones read.
  if (!pending || !Log) return;
  std::string lines;
  {
    std::scoped_lock guard(pending->lock);
    lines = std::exchange(pending->lines, {});
  }
  if (lines.empty()) return;
  std::string& shown = Log->text;
  shown += lines;
  // Every line ends in a break, so the one after the last kShownLines of them begins what is kept.
  int breaks = 0;
  for (size_t at = shown.size(); at-- > 0;) {
    if (shown[at] != '\n' || ++breaks <= kShownLines) continue;
    shown.erase(0, at + 1);
    break;
  }
}

void Example::OnDestroy() {
  if (listener) vorn::Log::RemoveListener(listener);
}

void Example::SignIn() {
  const auto dialog = FacebookLoginManager::OpenDialog(*this);
  if (!dialog) return AuthCallback(false, "No browser could be opened for the dialog", std::nullopt);
  FacebookAuth::Auth(buildSettings.facebookSampleAppId, *dialog, {*this, &Example::AuthCallback});
}

void Example::AuthCallback(bool success, const std::optional<std::string>& error,
                           const std::optional<UserInfo>& userInfo) {
  vorn::Log::Info("AuthCallBack");
  if (!success || !userInfo) {
    if (Output) Output->text = error.value_or("");
    return;
  }
  if (Output) Output->text = "Hello, " + userInfo->name.value_or("") + ", " + userInfo->email.value_or("") + "!";
  const FacebookLoginManager::FacebookLoginData meta{
      .id = userInfo->id, .name = userInfo->name, .email = userInfo->email};
  ServerManager::Inst()->SocialLogin(
      oauth::SocialLoginBody("facebook", ToJson(meta)),
      {*this, [](bool succeeded) { vorn::Log::Info("{}", succeeded ? "로그인성공" : "로그인실패"); }});
}

void Example::Navigate(const std::string& url) { Device::OpenUrl(url); }

}  // namespace vorn::quillfen
