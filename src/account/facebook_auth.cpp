#include "account/facebook_auth.h"

#include <regex>

#include "account/oauth.h"
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "platform/crypto/crypto.h"
#include "platform/device/links.h"
#include "platform/http/loopback_listener.h"
#include "platform/http/url.h"
#include "platform/log/log.h"

namespace vorn::quillfen {
namespace {

struct TokenExchangeResponse {
  std::optional<std::string> access_token;
  JSON_FIELDS(access_token)
};

struct Attempt {
  std::string clientId;
  std::string redirectUri;
  std::string state;
  std::string codeVerifier;
  std::optional<FacebookAuth::AuthCallback> callback;
};

Attempt& Current() {
  static Attempt attempt;
  return attempt;
}

void Report(bool success, const std::optional<std::string>& error, const std::optional<UserInfo>& user) {
  if (Current().callback) (*Current().callback)(success, error, user);
}

Routine Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  request.Send();
  co_await Until([&] { return request.IsDone(); });
  done(request.Response());
}

/// The requests of the module outlive any one scene, as its attempt does.
void Run(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  ServerManager::Inst()->Start(Send(std::move(request), std::move(done)));
}

}  // namespace

std::optional<std::string> NameValueCollection::Get(std::string_view name) const {
  std::optional<std::string> joined;
  for (const auto& [key, value] : pairs) {
    if (key != name) continue;
    joined = joined ? *joined + "," + value : value;
  }
  return joined;
}

std::string Utils::CreateCodeChallenge(std::string_view codeVerifier) { return oauth::CodeChallenge(codeVerifier); }

NameValueCollection Utils::ParseQueryString(std::string_view url) {
  static const std::regex kPair(R"((\w+)=([^&#]+))");
  NameValueCollection collection;
  using Pairs = std::regex_iterator<std::string_view::const_iterator>;
  for (Pairs pair(url.begin(), url.end(), kPair), end; pair != end; ++pair) {
    collection.pairs.emplace_back((*pair)[1], PercentDecode((*pair)[2].str()));
  }
  return collection;
}

int Utils::GetRandomUnusedPort() {
  const auto listener = LoopbackListener::Open("");
  return listener ? listener->Port() : 0;
}

void FacebookAuth::Listen() {
  static bool listening = false;
  if (std::exchange(listening, true)) return;
  Links::onLink.Connect(Forever(), [](const std::string& link) {
    Log::Info("Application.deepLinkActivated={}", oauth::WithoutQuery(link));
    HandleAuthResponse(Utils::ParseQueryString(link));
  });
}

void FacebookAuth::SetCallback(AuthCallback callback) { Current().callback = std::move(callback); }

void FacebookAuth::Auth(std::string clientId, const Dialog& dialog, AuthCallback callback) {
  Log::Info("Auth");
  Listen();
  Current().clientId = std::move(clientId);
  Current().callback = std::move(callback);
  Auth(dialog);
}

void FacebookAuth::Auth(const Dialog& dialog) {
  Attempt& attempt = Current();
  attempt.redirectUri = dialog.redirectUri;
  attempt.state = RandomGuid();
  attempt.codeVerifier = RandomGuid() + RandomGuid();
  const std::string request = fmt::format(
      "{}/dialog/oauth?client_id={}&redirect_uri={}&response_type=code&scope=email&state={}&code_challenge={}"
      "&code_challenge_method=S256",
      buildSettings.facebookSite, attempt.clientId, attempt.redirectUri, attempt.state,
      Utils::CreateCodeChallenge(attempt.codeVerifier));
  Log::Info("authorizationRequest={}", oauth::WithoutQuery(request));
  dialog.open(request);
}

void FacebookAuth::HandleAuthResponse(const NameValueCollection& parameters) {
  if (const auto error = parameters.Get("error")) return Report(false, error, std::nullopt);
  const auto state = parameters.Get("state"), code = parameters.Get("code");
  // Every other link of the game passes here too.
  if (!state || !code) return;
  if (Current().state.empty() || *state != Current().state) return Log::Info("Unexpected response.");
  // Spent: the same answer again must not redeem the code twice.
  Current().state.clear();
  PerformCodeExchange(*code, Current().codeVerifier);
}

void FacebookAuth::PerformCodeExchange(const std::string& code, const std::string& codeVerifier) {
  const Attempt& attempt = Current();
  const std::string address = fmt::format(
      "{}/v11.0/oauth/access_token?client_id={}&redirect_uri={}&code_verifier={}&code={}", buildSettings.facebookGraph,
      attempt.clientId, PercentEncode(attempt.redirectUri), codeVerifier, PercentEncode(code));
  Run(HttpRequest(HttpMethod::Get, address), [](const HttpResponse& reply) {
    const auto token = oauth::Read<TokenExchangeResponse>(reply);
    if (!token || !token->access_token)
      return Report(false, reply.Ok() ? "No access token" : reply.error, std::nullopt);
    if (Current().callback) RequestUserInfo(*token->access_token, *Current().callback);
  });
}

void FacebookAuth::RequestUserInfo(const std::string& accessToken, AuthCallback callback) {
  HttpRequest request(HttpMethod::Get, buildSettings.facebookGraph + "/v13.0/me?fields=id,name,email");
  request.SetHeader("Authorization", "Bearer " + accessToken);
  Run(std::move(request), [callback](const HttpResponse& reply) {
    const auto user = oauth::Read<UserInfo>(reply);
    if (!user) return callback(false, reply.Ok() ? "The user info cannot be read" : reply.error, std::nullopt);
    Log::Info("RequestUserInfo={}", reply.Text());
    callback(true, std::nullopt, user);
  });
}

const std::string& FacebookAuth::State() { return Current().state; }

}  // namespace vorn::quillfen
