#include "account/login_browser.h"

#include <cstring>
#include <regex>

#include "platform/device/device.h"
#include "platform/http/url.h"
#include "platform/log/log.h"

namespace vorn {
namespace {

/// What the browser shows once it has handed the answer back.
constexpr const char* kReturnPage =
    "<!doctype html><meta charset=utf-8><title>Lumbrovanter</title>"
    "<body style=\"font-family:sans-serif;text-align:center;padding-top:20vh;color:#1F2540\">"
    "<h1>Lumbrovanter</h1><p>You can close this tab and go back to the game.</p>"
    "<p>이 탭을 닫고 게임으로 돌아가세요.</p></body>";
/// A headless run takes at most this many pages that post themselves.
constexpr int kMostPostedPages = 3;

/// A page that posts a form as soon as it is shown: its action and fields.
std::optional<std::pair<std::string, HttpFields>> SelfPostingForm(std::string_view page) {
  static const std::regex kForm(R"re(<form[^>]*method="post"[^>]*action="([^"]*)")re", std::regex::icase);
  static const std::regex kInput(R"re(<input[^>]*name="([^"]*)"[^>]*value="([^"]*)")re", std::regex::icase);
  std::match_results<std::string_view::const_iterator> form;
  if (!std::regex_search(page.begin(), page.end(), form, kForm)) return std::nullopt;
  const auto unescape = [](std::string text) {
    for (const auto& [entity, character] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
      for (size_t at = 0; (at = text.find(entity, at)) != text.npos; ++at) text.replace(at, strlen(entity), character);
    }
    return text;
  };
  HttpFields fields;
  using Inputs = std::regex_iterator<std::string_view::const_iterator>;
  for (Inputs input(form[0].second, page.end(), kInput), end; input != end; ++input) {
    fields.emplace_back(unescape((*input)[1]), unescape((*input)[2]));
  }
  return std::pair{unescape(form[1]), std::move(fields)};
}

}  // namespace

Ref<LoginBrowser> LoginBrowser::Open(Object& parent) {
  // The player cannot be at two providers' pages at once, and a view left behind would answer for an old attempt.
  if (current) current->object.DestroyNow();
  auto listener = LoopbackListener::Open(kReturnPage);
  if (!listener) {
    Log::Error("No port on loopback for a login's redirect");
    return nullptr;
  }
  auto& view = Object::Create("WebView", &parent).Add<LoginBrowser>();
  view.listener = std::move(listener);
  return current = view;
}

void LoginBrowser::CloseCurrent() {
  if (current) current->Close();
}

std::string LoginBrowser::RedirectAddress(std::string_view path) const {
  return listener->Origin() + std::string(path);
}

void LoginBrowser::Load(const std::string& address) {
  if (Device::IsHeadless()) {
    Start(Follow(address));
  } else if (!Device::OpenUrl(address)) {
    Log::Error("No browser could show a login page");
  }
}

Routine LoginBrowser::Follow(std::string address) {
  HttpRequest request(HttpMethod::Get, address);
  for (int posted = 0; posted <= kMostPostedPages; ++posted) {
    request.SetFollowRedirects(true);
    request.Send();
    co_await Until([&] { return request.IsDone(); });
    const HttpResponse& reply = request.Response();
    const auto form = reply.Ok() ? SelfPostingForm(reply.Text()) : std::nullopt;
    if (!form) co_return;
    request = HttpRequest(HttpMethod::Post, form->first);
    request.SetForm(form->second);
  }
}

void LoginBrowser::OnFrame() {
  auto request = listener->Poll();
  if (!request) return;
  currentUrl = listener->Origin() + request->target;
  // A provider that posts its answer is read like one that puts it in the query.
  if (request->method == "POST" && !request->body.empty()) {
    currentUrl = currentUrl.substr(0, currentUrl.find('?')) + "?" + request->body;
  }
  onPageProgressChanged(currentUrl);
}

void LoginBrowser::Close() {
  onShouldClose(std::string(currentUrl));
  object.DestroyNow();
}

void LoginBrowser::OnDestroy() {
  if (current.Get() == this) current = nullptr;
}

}  // namespace vorn
